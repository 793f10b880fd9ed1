#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Layers.h"

namespace game {

class Enemy;
class Player;

/// The shadow clone, enabled by its perk: every `attackInterval` seconds (of real time by
/// default, so it keeps its rhythm while the game is slowed) it dashes its own avatar at the
/// nearest enemy in reach and line of sight and cuts it for a quarter of the swipe's attack
/// power, half on a critical hit (its slash passing within `criticalRadius` of the enemy's
/// midpoint), with the sheath mark, sounds, shake and sword wave of a slash. An attack that
/// falls while the game is paused, or finds no target, is skipped.
class ShadowNinja : public engine::Component {
public:
    /// Designer wiring of the private values.
    void SetPlayer(Player* avatar);
    void SetStretchPrefab(std::string templateName) { stretchPrefab = std::move(templateName); }
    void SetRequireMidpointActive(bool value) { requireMidpointActive = value; }

    /// Takes its own `Player` when none was set, and builds the scaled wait.
    void OnCreate() override;
    /// Starts the attack rhythm; the first attack comes one interval later.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine AutoAttackLoop();
    void TryAutoAttack();
    /// The nearest living active enemy within `findRadius` (unlimited at 0 or less) and in line
    /// of sight; the first of equally near ones wins.
    Enemy* FindBestTarget() const;
    bool IsLineBlocked(engine::Vector3 a, engine::Vector3 b) const;
    /// Where a ray from `origin` along `dir` first meets a collider of the target's layer (which
    /// may be another enemy in front of it), else the centre of the target's collider; none
    /// when the target has no collider.
    static std::optional<engine::Vector3> GetHitPoint(engine::Vector3 origin, engine::Vector3 dir, const Enemy& target);
    bool IsCriticalHitByMidpoint(const Enemy& enemy, engine::Vector2 segA, engine::Vector2 segB) const;
    static void SafeVibrate(long milliseconds);
    void PlaySound(const char* key, float minPitch, float maxPitch) const;
    void MarkSheath(Enemy& target, engine::Vector3 hitPoint, float angle) const;

    engine::Handle<Player> player;
    std::string stretchPrefab;
    float attackInterval = 3.0f;
    bool useRealtimeInterval = true;
    float findRadius = 20.0f;
    bool requireLineOfSight = true;
    engine::LayerMask obstacleMask = 0;
    float criticalRadius = 0.35f;
    bool requireMidpointActive = false;
    bool useLocalCutCoords = true;
    bool spawnSwordWave = true;
    bool spawnSheathSlash = true;
    bool applyBleed = false;
    bool applySlow = false;
    /// The scaled wait, at least 0.01 s.
    float _waitScaled = 3.0f;
};

}  // namespace game
