/*
 * Lets the pointer select one object at a time and drag it across a plane. A press moves the
 * shared `selectedMonster` on and swaps materials, the start of a drag fixes the plane and the
 * grab offset, and each drag event casts the pointer onto that plane through `RayOnPlane` to place
 * the object.
 */
#include "game/flow/MonsterDrag.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

bool CtrlHeld(engine::World& world) {
    const engine::InputSystem* input = world.GetSystem<engine::InputSystem>();
    return input != nullptr &&
           (input->State().IsKeyHeld(engine::Key::LeftCtrl) || input->State().IsKeyHeld(engine::Key::RightCtrl));
}

}  // namespace

engine::Handle<MonsterDrag> MonsterDrag::selectedMonster;

void MonsterDrag::OnCreate() {
    cam = engine::Camera::Main(GetWorld());
    spriteRen = GetObject().GetComponent<engine::SpriteRenderer>();
    if (spriteRen) {
        // Taken before `Select` can replace the material; `Deselect` relies on it to bring the
        // normal look back.
        originalMaterial = spriteRen->material;
    }
    if (xy) {
        xy->SetActive(false);
    }
}

void MonsterDrag::OnPointerDown(const engine::PointerEvent& /*event*/) {
    // The previous selection is restored before the static is overwritten, as nothing else here
    // remembers it. Pressing the selected object again skips this and just reapplies its look.
    if (selectedMonster && selectedMonster.Get() != this) {
        selectedMonster->Deselect();
    }
    selectedMonster = this;
    Select();
}

void MonsterDrag::Select() {
    if (spriteRen && selectMaterial) {
        spriteRen->material = selectMaterial;
    }
    if (xy) {
        xy->SetActive(true);
    }
}

void MonsterDrag::Deselect() {
    if (spriteRen && originalMaterial) {
        spriteRen->material = originalMaterial;
    }
    if (xy) {
        xy->SetActive(false);
    }
}

void MonsterDrag::OnBeginDrag(const engine::PointerEvent& event) {
    const engine::Vector3 at = GetObject().GetTransform().Position();
    // Ctrl is read once per drag, so pressing or releasing it midway does not change the plane.
    const engine::Vector3 normal = CtrlHeld(GetWorld()) ? engine::Vector3{0.0f, 1.0f, 0.0f} : engine::Vector3{0.0f, 0.0f, 1.0f};
    dragPlane = Plane{normal, at};
    engine::Vector3 meeting;
    if (RayOnPlane(event.position, meeting)) {
        // Keeps the grabbed spot under the pointer: an object at x = 3 grabbed at x = 2.5 has an
        // offset of 0.5, and a pointer at x = 4 then puts it at 4.5 instead of snapping its centre
        // to the pointer.
        offset = at - meeting;
    }
}

void MonsterDrag::OnDrag(const engine::PointerEvent& event) {
    engine::Vector3 meeting;
    if (RayOnPlane(event.position, meeting)) {
        GetObject().GetTransform().SetPosition(meeting + offset);
    }
}

bool MonsterDrag::RayOnPlane(engine::Vector2 screen, engine::Vector3& meeting) const {
    if (!cam) {
        return false;
    }
    // The camera looks down +z: its rays start on its own plane and run straight ahead.
    const engine::Vector3 origin = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    const engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    const float facing = engine::Vector3::Dot(dragPlane.normal, direction);
    // A ray parallel to the plane has no single meeting point, and the division below would blow
    // up. The Ctrl plane's normal gives exactly 0 here, so such a drag leaves the object where it
    // is.
    if (std::abs(facing) < 1e-6f) {
        return false;
    }
    // Distance along the ray: with the origin at z = -10 and the plane at z = 0 it is 10 / 1 = 10.
    // Zero or less means the plane is not ahead of the camera, and `meeting` stays untouched.
    const float distance = engine::Vector3::Dot(dragPlane.normal, dragPlane.point - origin) / facing;
    if (distance <= 0.0f) {
        return false;
    }
    meeting = origin + direction * distance;
    return true;
}

}  // namespace game
