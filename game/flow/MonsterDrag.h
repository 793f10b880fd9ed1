#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Material;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Makes a placed enemy of the stage editor selectable and draggable: a press selects it (its
/// selection look and axis marker, one enemy at a time), a drag moves it in the plane facing the
/// camera (with Ctrl, the horizontal plane, which a camera looking along z never meets).
class MonsterDrag : public engine::Component {
public:
    // References
    /// Axis marker shown while selected.
    engine::Handle<engine::SceneObject> xy;
    // Materials
    std::shared_ptr<engine::Material> selectMaterial;

    void Select();
    void Deselect();

    void OnCreate() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

private:
    struct Plane {
        engine::Vector3 normal;
        engine::Vector3 point;
    };

    /// Where the camera's ray through the screen point meets the plane in front of the camera.
    bool RayOnPlane(engine::Vector2 screen, engine::Vector3& meeting) const;

    engine::Handle<engine::Camera> cam;
    engine::Vector3 offset;
    Plane dragPlane;
    engine::Handle<engine::SpriteRenderer> spriteRen;
    static engine::Handle<MonsterDrag> selectedMonster;
    std::shared_ptr<engine::Material> originalMaterial;
};

}  // namespace game
