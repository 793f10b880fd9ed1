/*
 * Plays the real in-game scene with scripted strokes until a level-up offers perk cards, then
 * checks that the card taken changes the very next hit. The bot only plans a stroke; the fixture
 * feeds it to the pointer frame by frame. Attack power is read before a perk applies, and the
 * damage measured at the end is compared with a number derived from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/PerkManager.h"
#include "tests/game/stage/PerkOffer.h"
#include "tests/game/swipe/StrokeBot.h"
#include "tests/game/swipe/SwipeFixture.h"

namespace {

TEST(PerkBot, ABotSlashesToALevelUpTakesTheMiddleCardAndItsNextSwipeHitsWithThePerk) {
    SwipeFixture f;
    f.game.world.AddSystem<engine::UiSystem>(f.game.world);
    game::PerkManager& perks = *game::PerkManager::instance;
    // Three perks that change a plain hit, each its own way, besides the attack-up filler.
    std::erase_if(perks.data, [](const auto& perk) {
        return perk->id != "무식한힘" && perk->id != "치명집중" && perk->id != "죽음의꽃";
    });
    ASSERT_EQ(perks.data.size(), 3u);
    const float attack = f.Swipe().attackPower;
    // Keyed by perk id and worked out from the attack before the perk: for an attack of 30 the
    // four hits would be 90, 15, 10 and 35.
    const std::map<std::string, float> plainHit{
        {"무식한힘", attack + 60.0f}, {"치명집중", attack * 0.5f}, {"죽음의꽃", attack - 20.0f}, {"공격력증가", attack + 5.0f}};

    StrokeBot bot;
    int strokes = 0;
    for (int frame = 0; frame < 3000 && !perks.perkPanel->IsActiveSelf(); ++frame) {
        // Once isPerkPanel is set the bot holds still, and the loop just runs frames until the
        // panel object is active.
        const auto stroke = perks.isPerkPanel ? std::nullopt : bot.NextStroke();
        if (stroke) {
            f.Stroke(*stroke);
            ++strokes;
        } else {
            f.Frames(1);
        }
    }
    ASSERT_TRUE(perks.perkPanel->IsActiveSelf()) << "the level bar never filled, after " << strokes << " strokes";

    // The player waits for the three cards and taps the middle one.
    ASSERT_TRUE(f.game.world.RunUntil([] { return PerkOffer::Cards().size() == 3; }, 600));
    engine::SceneObject& middle = *PerkOffer::Cards()[1];
    const std::string chosen = middle.FindDescendant("NameText")->GetComponent<engine::Text>()->text;
    f.game.world.GetSystem<engine::UiSystem>()->Layout();
    // Layout() comes first so that the rectangle is up to date. The tap goes to the pointer
    // directly, since f.Press() would convert it through the camera as a world point.
    const engine::Vector2 tap = middle.GetComponent<engine::RectTransform>()->CanvasRect().Center() * 0.5f;
    f.pointer->Press(engine::Time::RealTimePrecise(), tap);
    f.Frames(1);
    f.pointer->Release(engine::Time::RealTimePrecise(), tap);
    f.Frames(1);
    ASSERT_TRUE(f.game.world.RunUntil([&] { return !perks.isPerkPanel; }, 600)) << "the run never resumed";
    const auto perk = std::find_if(perks.data.begin(), perks.data.end(), [&](const auto& p) { return p->name == chosen; });
    const std::string id = perk != perks.data.end() ? (*perk)->id : perks.attackPowerUpdata->id;
    ASSERT_TRUE(perk != perks.data.end() || perks.attackPowerUpdata->name == chosen) << chosen;
    EXPECT_EQ(f.game.Find("AcquiredPerks").Children().size(), 1u);

    // The next swipe: one plain hit on a sturdy fruit, worth the perk's number.
    std::optional<std::vector<engine::Vector2>> next;
    ASSERT_TRUE(f.game.world.RunUntil([&] { return (next = bot.NextStroke()).has_value(); }, 600));
    game::Enemy* target = nullptr;
    for (game::Enemy* fruit : f.game.Alive()) {
        const engine::Vector2 at = fruit->GetTransform().Position().XY();
        // A stroke carries no target, so the bot's offset is undone: first x plus kReach is the
        // fruit's x.
        if (std::abs(at.x - ((*next)[0].x + StrokeBot::kReach)) < 1e-4f) {
            target = fruit;
        }
    }
    ASSERT_NE(target, nullptr);
    // Far above the expected hits, so the fruit survives and its loss equals the full damage.
    target->currentHP = 10000.0f;
    f.Stroke(*next);
    f.Frames(20);
    EXPECT_FLOAT_EQ(10000.0f - target->currentHP, plainHit.at(id)) << chosen;
}

}  // namespace
