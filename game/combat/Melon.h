#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "game/combat/Enemy.h"

namespace engine {
class Sprite;
}

namespace game {

/// The melon, pool "Melon". Every hit that comes with a slash direction (angle below 2800) makes
/// it angry for the rest of its life, also a hit it ignores or one that kills it: it then falls
/// at 3, upright and without spin, with its angry face and speed streaks. Each life starts calm,
/// spinning at 360 degrees per second.
class Melon : public Enemy {
public:
    /// Designer wiring of the two faces and the streaks.
    void SetLooks(std::shared_ptr<const engine::Sprite> calm, std::shared_ptr<const engine::Sprite> angry,
                  engine::SceneObject* streaks);

    void OnEnable() override;
    void TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower) override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;

private:
    std::shared_ptr<const engine::Sprite> baseSprite;
    std::shared_ptr<const engine::Sprite> angrySprite;
    engine::Handle<engine::SceneObject> speedPtc;
};

}  // namespace game
