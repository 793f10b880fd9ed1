#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/combat/Enemy.h"
#include "game/flow/StageManager.h"

/// A test player: it reads the fruits of the stage in play and aims one stroke at a time at the
/// lowest fruit that can be hit (not one a coconut shields), a quick horizontal slash through it, beside its critical spot so
/// that every stroke deals the same plain damage. It writes strokes; feeding them to the pointer
/// is the fixture's job.
class StrokeBot {
public:
    /// Half the length of a slash; one frame covers it, fast enough to cast at any time scale.
    static constexpr float kReach = 0.9f;
    /// Fruits are cut this far above their centre.
    static constexpr float kAbove = 0.4f;
    /// Only fruits well inside the visible field are aimed at.
    static constexpr float kTopOfField = 4.0f;

    /// The next slash, as its two points, or none while no fruit can be hit.
    std::optional<std::vector<engine::Vector2>> NextStroke() const {
        const game::Enemy* target = nullptr;
        for (const auto& entry : game::StageManager::instance->aliveEnemies) {
            const game::Enemy* fruit = entry.Get();
            if (fruit == nullptr || fruit->IsDead() || !fruit->isAttackable || fruit->currentHP <= 0.0f ||
                fruit->coconutChain()) {
                continue;
            }
            const float y = fruit->GetTransform().Position().y;
            if (y > kTopOfField) {
                continue;
            }
            if (target == nullptr || y < target->GetTransform().Position().y) {
                target = fruit;
            }
        }
        if (target == nullptr) {
            return std::nullopt;
        }
        const engine::Vector2 at = target->GetTransform().Position().XY();
        const float y = at.y + kAbove;
        return std::vector<engine::Vector2>{{at.x - kReach, y}, {at.x + kReach, y}};
    }
};
