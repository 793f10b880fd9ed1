#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace game {

/// A text label that lives in the world rather than on the canvas (damage numbers, the combo
/// pop-up): plain UTF-8 text centred on its object's position, `size` world units high, drawn in
/// sorting order with the sprites.
class WorldText : public engine::Renderer {
public:
    std::string text;
    /// Height of a line in world units.
    float size = 0.5f;
    engine::Color color = engine::Color::White();

    void Draw(const engine::CameraView& view, engine::IRenderer& renderer) override;
};

}  // namespace game
