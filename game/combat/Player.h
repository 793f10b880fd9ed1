#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Layers.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Animator;
class Ghost;

/// The ninja avatar. It never follows the finger: `PositionTeleport` places it and sends it in a
/// straight line at `moveSpeed` until a wall, the ground or the top (0.5 units short of it) or for
/// 10 units, facing its way and posing "Attack" and "Wall"; a dash into the top slides sideways
/// to the next wall. It launches homing daggers from `daggerPos`, by itself every
/// `daggerCooldown` seconds of game time while the Dagger perk is held.
class Player : public engine::Component {
public:
    /// World units per second of scaled time.
    float moveSpeed = 30.0f;
    /// What stops a dash; a hit on the top also starts the slide.
    engine::LayerMask wallLayer = 0;
    engine::LayerMask groundLayer = 0;
    engine::LayerMask topLayer = 0;
    /// Launch points of the daggers; unset entries are skipped.
    std::vector<engine::Handle<engine::SceneObject>> daggerPos;
    /// Seconds of game time between automatic volleys.
    float daggerCooldown = 3.0f;
    bool autoSpawnDaggers = true;
    /// The afterimages; none means no afterimages.
    engine::Handle<Ghost> ghost;
    /// Own, taken at creation; hidden by the Multislash skill.
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    /// Own, taken at creation; every dash needs it.
    engine::Handle<Animator> anim;
    float _nextDaggerTime = 0.0f;
    /// The running dash, if any.
    engine::RoutineHandle moveCo;
    static const int HashAttack;
    static const int HashWall;
    /// The unmirrored local scale, taken at creation.
    engine::Vector3 baseScale = engine::Vector3::One();

    void OnCreate() override;
    /// The automatic dagger volleys.
    void OnFrame() override;

    /// Cuts a running dash short (not a slide), faces the direction from `startPos` to `endPos`
    /// and dashes from `startPos` that way.
    void PositionTeleport(engine::Vector3 startPos, engine::Vector3 endPos);
    /// Launches a "Dagger" at each of the first `count` dagger positions that is set; when none
    /// was launched, one at the avatar.
    void SpawnDaggersAtAllPositions(int count);

    /// The dash: placed at `startPos`, then moves along the unit direction `dir` to its stop.
    engine::Routine Cor_MoveUntilWall(engine::Vector3 startPos, engine::Vector3 dir);
    /// The slide from `start` to `end` at `speed` units per second of scaled time.
    engine::Routine MoveSmoothToWall(engine::Vector3 start, engine::Vector3 end, float speed);
};

}  // namespace game
