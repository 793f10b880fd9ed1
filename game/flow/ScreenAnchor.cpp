/*
 * Projects the UI rectangle's pivot through its root canvas to a screen point and through the main
 * camera back into the world, then moves the object there. Enabling does this at once, so the
 * object is already in place before the first late frame.
 */
#include "game/flow/ScreenAnchor.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ScreenAnchor::OnEnable() { Follow(); }

void ScreenAnchor::OnLateFrame() { Follow(); }

void ScreenAnchor::Follow() {
    const engine::RectTransform* rect = target.Get();
    if (rect == nullptr) {
        return;
    }
    const engine::Canvas* canvas = engine::Canvas::RootOf(rect->GetObject());
    // The main camera is looked up again only once the one found has gone.
    if (!camera) {
        camera = engine::Camera::Main(GetWorld());
    }
    if (canvas == nullptr || !camera) {
        return;
    }
    const engine::Vector2 screen = canvas->CanvasToScreenPoint(rect->ToCanvas().Apply({}));
    engine::Transform& placement = GetTransform();
    const float depth = placement.Position().z;
    // The z passed in is the distance from the camera: with the object at z 0 and the camera at z
    // -10 it is 10.
    const engine::Vector3 point =
        camera->ScreenToWorldPoint({screen.x, screen.y, depth - camera->GetTransform().Position().z});
    placement.SetPosition({point.x, point.y, depth});
}

}  // namespace game
