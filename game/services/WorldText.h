#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace game {

/// A text label that lives in the world rather than on the canvas (damage numbers, the combo
/// pop-up): plain UTF-8 text centred on its object's position, `size` world units high, drawn in
/// sorting order with the sprites. A label near an edge of the field is moved in so that it shows
/// whole, outline included.
class WorldText : public engine::Renderer {
public:
    std::string text;
    /// Height of a line in world units.
    float size = 0.5f;
    engine::Color color = engine::Color::White();
    /// Drawn around the letters so they read on any background; none while its alpha is 0.
    engine::Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    /// Thickness of the outline as a share of the line's height.
    float outlineWidth = 0.08f;

    void Draw(const engine::CameraView& view, engine::IRenderer& renderer) override;
};

}  // namespace game
