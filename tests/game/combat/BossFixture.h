#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "game/flow/SaveData.h"
#include "game/combat/EnemyMonkey.h"
#include "game/combat/EnemyMonkeyBoss.h"
#include "tests/game/stage/IngameFixture.h"

/// The in-game scene at the boss: stage 15 of chapter 1 loaded and cleared, so the stage
/// controller has handed the chapter over. The ground is switched off, so that the boss's
/// fruit fall through and a test of many seconds never ends the run.
class BossFixture : public IngameFixture {
public:
    BossFixture() {
        Stage().currentStage = 14;
        Stage().LoadStage(14);
        RemoveAll();
        RealSecondsUntil([&] { return Stage().currentStage == 15; });
        Find("Ground").SetActive(false);
    }

    game::EnemyMonkeyBoss& Boss() const { return *game::EnemyMonkeyBoss::instance; }
    game::EnemyMonkey& Part(const std::string& name) const {
        return *Boss().GetObject().FindDescendant(name)->GetComponent<game::EnemyMonkey>();
    }
    /// A hit on a part through the enemy's own damage road.
    void Hit(const std::string& part, float damage) {
        game::EnemyMonkey& target = Part(part);
        target.TakeDamage(damage, target.GetTransform().Position(), 90.0f, false, 0.0f);
    }
    /// Kills an arm with one hit of all its hit points.
    void Break(const std::string& arm) { Hit(arm, Part(arm).currentHP); }
    bool Shown(const std::string& part) const { return Part(part).GetObject().IsActiveSelf(); }

    /// The save file as it stands on disk.
    game::SaveData Saved() const {
        std::ifstream save(data.Path() / "playerData.json");
        return engine::Json::Read<game::SaveData>(std::string{std::istreambuf_iterator<char>(save), {}});
    }
    /// Presses a button of the scene as a click would.
    void Press(engine::SceneObject& button) const { button.GetComponent<engine::Button>()->onClick.Invoke(); }
};
