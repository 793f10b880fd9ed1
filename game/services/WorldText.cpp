#include "game/services/WorldText.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/IRenderer.h"
#include "engine/render/TextDraw.h"

namespace game {

void WorldText::Draw(const engine::CameraView& view, engine::IRenderer& renderer) {
    const engine::Vector3 position = GetTransform().Position();
    const int pixels = static_cast<int>(std::lround(size * GetTransform().LossyScale().y * view.PixelsPerUnit(position.z)));
    if (text.empty() || pixels <= 0) {
        return;
    }
    engine::TextDraw label;
    label.text = text;
    label.pixelSize = pixels;
    label.color = color;
    label.position = view.ToField(position);
    label.pivot = {0.5f, 0.5f};
    label.align = engine::TextAlign::Center;
    renderer.DrawText(label);
}

}  // namespace game
