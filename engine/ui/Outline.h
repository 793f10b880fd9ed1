#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiEffect.h"

namespace engine {

/// An outline around the graphics of its object: the shape drawn four times behind them in
/// `effectColor`, shifted by ±`effectDistance` canvas pixels on both axes.
class Outline : public UiEffect {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    /// Multiplies the outline's alpha by the graphic's.
    bool useGraphicAlpha = true;

    void DrawBehind(const Graphic& graphic, UiPainter& painter, Color graphicColor) const override;
};

}  // namespace engine
