#include "game/services/WorldText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/IRenderer.h"
#include "engine/render/TextDraw.h"

namespace game {
namespace {

// The outline is the text drawn behind itself at these eight offsets, once for every pixel of
// its thickness, so that no gap shows between the copies.
constexpr engine::Vector2 kOutlineOffsets[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                               {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// `centre` moved just far enough that a box of `size` around it lies within 0..`limit`.
float KeepInside(float centre, float size, float limit) {
    const float half = size * 0.5f;
    return size >= limit ? limit * 0.5f : std::clamp(centre, half, limit - half);
}

}  // namespace

void WorldText::Draw(const engine::CameraView& view, engine::IRenderer& renderer) {
    const engine::Vector3 position = GetTransform().Position();
    const int pixels = static_cast<int>(std::lround(size * GetTransform().LossyScale().y * view.PixelsPerUnit(position.z)));
    if (text.empty() || pixels <= 0) {
        return;
    }
    const bool outlined = outlineColor.a > 0.0f;
    const float thickness = outlined ? std::max(1.0f, std::round(outlineWidth * static_cast<float>(pixels))) : 0.0f;
    const engine::Vector2 box = renderer.MeasureText(text, pixels, 0) + engine::Vector2{thickness, thickness} * 2.0f;
    const engine::Vector2 at = view.ToField(position);

    engine::TextDraw label;
    label.text = text;
    label.pixelSize = pixels;
    label.position = {KeepInside(at.x, box.x, static_cast<float>(renderer.Width())),
                      KeepInside(at.y, box.y, static_cast<float>(renderer.Height()))};
    label.pivot = {0.5f, 0.5f};
    label.align = engine::TextAlign::Center;
    if (outlined) {
        // On whole pixels, so the copies fall evenly around the letters.
        const engine::Vector2 centre{std::round(label.position.x), std::round(label.position.y)};
        label.color = outlineColor;
        for (float ring = 1.0f; ring <= thickness; ring += 1.0f) {
            for (const engine::Vector2 offset : kOutlineOffsets) {
                label.position = centre + offset * ring;
                renderer.DrawText(label);
            }
        }
        label.position = centre;
    }
    label.color = color;
    renderer.DrawText(label);
}

}  // namespace game
