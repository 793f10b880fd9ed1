#include "game/combat/Orange.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

void Orange::OnEnable() {
    Enemy::OnEnable();
    const float side = engine::Random::Value() < 0.5f ? -10.0f : 10.0f;
    bounce.Head(engine::Vector2{side, -1.0f}.Normalized());
}

void Orange::OnPhysicsStep() {
    if (isMoveStop || isGrounded) {
        return;
    }
    engine::Transform& transform = GetTransform();
    const engine::Vector3 p = transform.Position();
    if (p.y >= diagonalStartBelowY) {
        if (fallStraightAbove) {
            transform.SetPosition({p.x, p.y - fallSpeed * engine::Time::FixedDeltaTime(), 0.0f});
        }
        return;
    }
    bounce.Step(*this, engine::Time::FixedDeltaTime());
}

// The orange's handler hits the tower before it reports and returns itself; no step of the
// family handler reads what another one did, so the family handler serves.
void Orange::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "Orange"); }

engine::Routine Orange::Cor_Die() { return Cor_DieAndReturn("Orange"); }

}  // namespace game
