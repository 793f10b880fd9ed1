#pragma once

#include <vector>

#include "game/combat/Enemy.h"
#include "game/combat/EnemyType.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Swipe.h"
#include "tests/game/enemies/FruitFixture.h"

/// The in-game scene with the stage's fruit out of reach and a swipe of attack power 30, so a
/// chain strike deals 10, a dagger 5 and a wave or explosion of base damage 0 deals 3. Fruit are
/// placed still, with 100 hit points, and joined to the alive list where the strikes look.
class PerkStrikeFixture : public FruitFixture {
public:
    static constexpr float kAttackPower = 30.0f;
    static constexpr float kFullHp = 100.0f;

    PerkStrikeFixture() { game::PerkManager::instance->swipe->attackPower = kAttackPower; }

    game::Enemy& Still(float x, float y) {
        game::Enemy& fruit = Spawn(game::EnemyType::Apple, x, y);
        fruit.fallSpeed = 0.0f;
        fruit.rotationSpeed = 0.0f;
        fruit.currentHP = kFullHp;
        Stage().aliveEnemies.emplace_back(&fruit);
        return fruit;
    }

    static float Lost(const game::Enemy& fruit) { return kFullHp - fruit.currentHP; }
};
