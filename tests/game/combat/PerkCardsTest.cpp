/*
 * Follows a perk choice from the level-up through dealing, clicking and resuming to the badge that
 * stays on screen. LevelUp stops scaled time and opens the panel, cards then arrive on real time,
 * and a choice applies the perk, adds a badge and lets play go on unless another panel holds the
 * pause. PerkCardFixture supplies the running game and the pointer, while PerkOffer finds the
 * cards from left to right and can choose one directly. Changes to the perk manager's catalogue or
 * settings have to come before LevelUp, since the offer is built from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Highlight.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Swipe.h"
#include "game/flow/StageManager.h"
#include "tests/game/stage/PerkCardFixture.h"

namespace {

using engine::SceneObject;
using game::Grade;
using game::PerkData;

// The small surplus keeps a difference of exactly one frame from failing through rounding.
constexpr double kOneFrame = PerkCardFixture::kFrame + 1e-6;

// Id and name are kept apart on purpose: the id decides the effect, while the name is only what
// the tests read back from a card. The icon stays unset.
std::shared_ptr<const PerkData> Record(const char* id, const char* name, Grade grade) {
    auto perk = std::make_shared<PerkData>();
    perk->id = id;
    perk->name = name;
    perk->grade = grade;
    perk->perkDescription = std::string(name) + " does things.";
    return perk;
}

// The child must exist below root and carry an Image, as both lookups are dereferenced.
engine::Image& ImageOf(SceneObject& root, const char* child) {
    return *root.FindDescendant(child)->GetComponent<engine::Image>();
}

TEST(PerkCards, ALevelUpDealsTheMiddleCardFirstThenLeftAndRightHalfASecondApartOnRealTime) {
    PerkCardFixture f;
    const double opened = f.LevelUp();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(f.Perks().perkPanel->IsActiveSelf());

    // Seconds from the opening to each new card. The predicate below runs once a frame and does
    // the recording, and it returns true only to stop the run.
    std::vector<double> dealt;
    std::vector<std::string> dealtNames;
    std::set<const engine::Sprite*> middleIcons;
    SceneObject* middle = nullptr;
    f.game.world.RunUntil([&] {
        const auto cards = PerkOffer::Cards();
        if (cards.size() > dealt.size()) {
            dealt.push_back(engine::Time::RealTimePrecise() - opened);
            for (SceneObject* card : cards) {
                const std::string name = f.CardText(*card, "NameText");
                // Cards are told apart by name because their index shifts: the middle card is at 0
                // while it is alone and at 1 once the left card has been dealt.
                if (std::find(dealtNames.begin(), dealtNames.end(), name) == dealtNames.end()) {
                    dealtNames.push_back(name);
                }
            }
            // Keeps the first card ever seen, which front() no longer returns after the left card
            // arrives.
            middle = middle != nullptr ? middle : cards.front();
        }
        // Samples the icon only during the first 0.6 s, while the middle card spins. The set keeps
        // each sprite once, so its size is the number of different icons shown.
        if (middle != nullptr && engine::Time::RealTimePrecise() - opened < 0.6) {
            middleIcons.insert(ImageOf(*middle, "Icon").sprite.get());
        }
        // The last card is due at 1.0 s, which leaves it 0.9 s to finish spinning and popping in.
        return engine::Time::RealTimePrecise() - opened > 1.9;
    });
    ASSERT_EQ(dealt.size(), 3u);
    EXPECT_NEAR(dealt[0], 0.0, 0.02);
    EXPECT_NEAR(dealt[1], 0.5, 0.02);
    EXPECT_NEAR(dealt[2], 1.0, 0.02);
    const auto cards = PerkOffer::Cards();
    EXPECT_EQ(f.CardText(*cards[1], "NameText"), dealtNames[0]) << "the middle card came first";
    EXPECT_EQ(f.CardText(*cards[0], "NameText"), dealtNames[1]);
    EXPECT_EQ(f.CardText(*cards[2], "NameText"), dealtNames[2]);
    // Three distinct names also mean that no perk is offered twice in one deal.
    EXPECT_EQ(std::set<std::string>(dealtNames.begin(), dealtNames.end()).size(), 3u);

    // Each card settled on its own perk's icon after spinning through others.
    EXPECT_GE(middleIcons.size(), 4u) << "the icon spun";
    for (SceneObject* card : cards) {
        const std::string name = f.CardText(*card, "NameText");
        const auto perk = std::find_if(f.Perks().data.begin(), f.Perks().data.end(),
                                       [&](const auto& entry) { return entry->name == name; });
        ASSERT_NE(perk, f.Perks().data.end());
        // The icon is compared with the record that has the card's name, so a spin that stopped on
        // another perk's icon would fail here.
        EXPECT_EQ(ImageOf(*card, "Icon").sprite, (*perk)->perkIcon) << name;
        EXPECT_EQ(f.CardText(*card, "DescriptionText"), (*perk)->perkDescription);
        EXPECT_EQ(card->GetTransform().LocalScale(), engine::Vector3::One()) << "popped in and settled";
    }
    EXPECT_TRUE(f.Perks().isPerkPanel) << "no choice, no end to the pause";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST(PerkCards, AClickIsTakenAtOnceASecondIsIgnoredAndPlayResumesWithTheEffectAndABadge) {
    PerkCardFixture f;
    // Exactly three records and no filler below, so the offer must consist of these three in some
    // order.
    f.Perks().data = {Record("무식한힘", "Brute", Grade::Normal), Record("치명강화", "Edge", Grade::Normal),
                      Record("이도류", "Twin", Grade::Normal)};
    f.Perks().attackPowerUpdata = nullptr;
    game::Swipe& swipe = *f.Perks().swipe;
    const float attack = swipe.attackPower;
    const float plus = swipe.criticalPlusDamage;
    const int cuts = swipe.swipeCount;
    // The test does not assume which perk lands in the middle. It reads the chosen name from the
    // card and looks up the matching check here: 60 more attack power, 20 more critical damage or
    // one more cut. Each check also requires that another perk's value has not moved.
    const std::map<std::string, std::function<bool()>> applied{
        {"Brute", [&] { return swipe.attackPower == attack + 60.0f && swipe.criticalPlusDamage == plus; }},
        {"Edge", [&] { return swipe.attackPower == attack && swipe.criticalPlusDamage == plus + 20.0f; }},
        {"Twin", [&] { return swipe.attackPower == attack && swipe.swipeCount == cuts + 1; }},
    };

    const double opened = f.LevelUp();
    // Before 0.5 s the middle card is alone, so index 0 is the middle one. The tap itself takes
    // time as well, which is why the click is expected at 0.31 and not at 0.29.
    f.RunUntilReal(opened, 0.29);
    SceneObject& middle = *PerkOffer::Cards().at(0);
    const std::string chosen = f.CardText(middle, "NameText");
    f.Tap(middle);
    const double clicked = engine::Time::RealTimePrecise();
    EXPECT_NEAR(clicked - opened, 0.31, kOneFrame);
    f.RunUntilReal(opened, 0.56);
    ASSERT_EQ(PerkOffer::Cards().size(), 2u) << "the left card is dealt while the choice plays";
    // Index 0 is now the left card, so this is a click on a different card while the first choice
    // still plays.
    f.Tap(*PerkOffer::Cards().at(0));
    // All three checks must still be false, as the effect is due only when the choice ends, not at
    // the click.
    for (const auto& [name, isApplied] : applied) {
        EXPECT_FALSE(isApplied()) << name << " applied before the choice ended";
    }

    const double resumed = f.game.RealSecondsUntil([&] { return !f.Perks().isPerkPanel; });
    // Play resumes at about 0.31 + 0.53 = 0.84 s after the opening, before the third card would be
    // due at 1.0 s.
    EXPECT_NEAR(engine::Time::RealTimePrecise() - clicked, 0.53, 2 * kOneFrame) << "after " << resumed;
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(f.Perks().perkPanel->IsActiveSelf());
    EXPECT_FALSE(f.Perks().perkPanelBlack->IsActiveSelf());
    EXPECT_TRUE(applied.at(chosen)()) << chosen << " applied, and only it";
    EXPECT_TRUE(f.game.log.Has(engine::LogLevel::Info, chosen + " 선택."));

    const auto& badges = f.game.Find("AcquiredPerks").Children();
    ASSERT_EQ(badges.size(), 1u) << "one choice, one badge";
    EXPECT_EQ(f.CardText(*badges[0], "NameText"), chosen);

    // The next level-up offers the two perks left, and a badge joins the first.
    f.LevelUp();
    PerkOffer::Choose(f.game.world, 1);
    EXPECT_EQ(f.game.Find("AcquiredPerks").Children().size(), 2u);
    // A perk already taken must not be offered again, so the second badge has to show another
    // name.
    EXPECT_NE(f.CardText(*f.game.Find("AcquiredPerks").Children()[1], "NameText"), chosen);
}

TEST(PerkCards, CardsAndBadgesShowTheirGradesLabelColourGlowAndFrame) {
    struct Case {
        Grade grade;
        bool korean;
        const char* label;
        engine::Color colour;
        const char* glow;
    };
    // A null glow means that none of the three glow objects may be active, which is the rule for
    // the lowest grade.
    const Case cases[] = {
        {Grade::Normal, false, "Common", {0.5f, 0.5f, 0.5f, 1.0f}, nullptr},
        {Grade::Normal, true, "노멀", {0.5f, 0.5f, 0.5f, 1.0f}, nullptr},
        {Grade::Rare, false, "Rare", {0.0f, 0.75f, 0.15f, 1.0f}, "Rare"},
        {Grade::Legendary, true, "레전더리", {0.7f, 0.3f, 1.0f, 1.0f}, "Legendary"},
        {Grade::Mythic, false, "Mythic", {1.0f, 0.25f, 0.25f, 1.0f}, "Mythic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh game for each case, so badges and settings from the one before cannot leak in.
        PerkCardFixture f;
        // All three records share the grade, so it does not matter which of them lands on the card
        // that is examined.
        f.Perks().data = {Record("", "A", c.grade), Record("", "B", c.grade), Record("", "C", c.grade)};
        f.Perks().attackPowerUpdata = nullptr;
        f.Perks().useKoreanLabels = c.korean;
        const std::shared_ptr<const engine::Sprite> frames[] = {f.Perks().normalSprite, f.Perks().rareSprite,
                                                                 f.Perks().legendarySprite, f.Perks().mythicSprite};
        // The grade's numeric value is the index, so the list above has to keep the order of the
        // Grade enum.
        const auto& frame = frames[static_cast<int>(c.grade)];
        f.LevelUp();
        ASSERT_TRUE(f.game.world.RunUntil([] { return PerkOffer::Cards().size() == 3; }, 600));
        SceneObject& card = *PerkOffer::Cards()[1];
        const auto& grade = *card.FindDescendant("GradeText")->GetComponent<engine::Text>();
        EXPECT_EQ(grade.text, c.label);
        EXPECT_EQ(grade.color, c.colour);
        for (const char* glow : {"Rare", "Legendary", "Mythic"}) {
            // The null test must come first, because comparing a string with a null character
            // pointer is undefined.
            EXPECT_EQ(card.FindDescendant(glow)->IsActiveSelf(), c.glow != nullptr && std::string(glow) == c.glow) << glow;
        }
        EXPECT_EQ(ImageOf(card, "SelectButton").sprite, frame);
        EXPECT_EQ(ImageOf(card, "SelectButton").type, engine::ImageType::Sliced);

        // The badge is made by the choice, so its label, frame and outline can be read only from
        // here on.
        PerkOffer::Choose(f.game.world, 1);
        SceneObject& badge = *f.game.Find("AcquiredPerks").Children().at(0);
        EXPECT_EQ(ImageOf(badge, "Frame").sprite, frame);
        EXPECT_EQ(badge.FindDescendant("GradeText")->GetComponent<engine::Text>()->text, c.label);
        const auto* outline = badge.GetComponentInChildren<engine::Outline>(true);
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->effectColor, c.colour);
        EXPECT_GT(outline->effectDistance.SqrMagnitude(), 0.0f);
    }
}

TEST(PerkCards, ChoosingACardUnderAGameOverOrClearPanelLeavesTheGamePaused) {
    for (const char* held : {"GameOverPanel", "GameClearPanel", "PausePanel"}) {
        SCOPED_TRACE(held);
        PerkCardFixture f;
        f.LevelUp();
        // What the panel's own pause does: show itself and hold the flag with time stopped.
        f.game.Find(held).SetActive(true);
        f.Perks().isPerkPanel = true;
        engine::Time::SetTimeScale(0.0f);
        PerkOffer::Choose(f.game.world, 1);
        // Gives a wrongly timed resume a few frames to show itself before the pause is checked.
        f.game.world.RunFrames(5);
        EXPECT_TRUE(f.Perks().isPerkPanel) << "input stays blocked";
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        EXPECT_EQ(f.game.Find("AcquiredPerks").Children().size(), 1u) << "the choice itself counts";
    }
    PerkCardFixture f;
    // The game-over panel appears only after a delay, so the level-up gets in first and the cards
    // are already open when it comes. This is the same conflict as in the loop, reached through
    // real calls instead of flags set by hand.
    f.game.Stage().GameOver();
    f.LevelUp();
    f.RunUntilReal(engine::Time::RealTimePrecise(), 2.1);
    ASSERT_TRUE(f.game.Find("GameOverPanel").IsActiveSelf()) << "the game-over panel came up under the cards";
    PerkOffer::Choose(f.game.world, 1);
    EXPECT_TRUE(f.Perks().isPerkPanel);
    // With the cards gone, the game-over panel alone holds the pause, and reviving has to release
    // both the flag and the time scale.
    f.game.Stage().Resurrection();
    EXPECT_FALSE(f.Perks().isPerkPanel);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(PerkCards, AnOfferThatCannotBeMadeLogsAnErrorAndResumesTheRun) {
    struct Case {
        const char* what;
        std::function<void(game::PerkManager&)> breakIt;
        const char* error;
    };
    // Each entry spoils one thing the offer needs. A list of nothing but null records must count
    // as an empty catalogue and give the same error.
    const Case cases[] = {
        {"no card template", [](game::PerkManager& p) { p.perkPrefab = "NoSuchCard"; }, "perkPrefab/spawnParent 미할당"},
        {"no card parent", [](game::PerkManager& p) { p.spawnParent = nullptr; }, "perkPrefab/spawnParent 미할당"},
        {"no catalogue", [](game::PerkManager& p) { p.data.clear(); }, "PerkData가 없습니다."},
        {"only empty entries", [](game::PerkManager& p) { p.data = {nullptr, nullptr}; }, "PerkData가 없습니다."},
        {"all taken and no filler",
         [](game::PerkManager& p) {
             // The only perk is taken through OnSelectPerk and the filler is removed, so the
             // catalogue is not empty and yet nothing is left to offer.
             p.data = {Record("", "Taken", Grade::Normal)};
             p.attackPowerUpdata = nullptr;
             p.OnSelectPerk(p.data.front());
         },
         "[PerkManager] 제시할 퍼크가 없습니다 (attackPowerUpdata 미할당)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PerkCardFixture f;
        // Has to run before the level-up, which is when the offer is attempted.
        c.breakIt(f.Perks());
        f.LevelUp();
        f.game.world.RunFrames(2);
        EXPECT_TRUE(f.game.log.Has(engine::LogLevel::Error, c.error));
        // The level-up has already stopped time, so without this way out the run would stand still
        // with no card to click.
        EXPECT_FALSE(f.Perks().isPerkPanel);
        EXPECT_FALSE(f.Perks().perkPanel->IsActiveSelf());
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

TEST(PerkCards, HoldingABadgeShowsWhatItDoesAndLettingGoHidesIt) {
    PerkCardFixture f;
    f.LevelUp();
    PerkOffer::Choose(f.game.world, 1);
    SceneObject& badge = *f.game.Find("AcquiredPerks").Children().at(0);
    SceneObject& info = *badge.FindDescendant("Info");
    EXPECT_FALSE(info.IsActiveSelf());

    f.Press(badge);
    EXPECT_TRUE(info.IsActiveSelf());
    f.game.world.RunForRealSeconds(0.2);
    // The popup settles slightly above full size. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(info.GetTransform().LocalScale(), (engine::Vector3{1.05f, 1.05f, 1.05f}));
    f.Release(badge);
    f.game.world.RunForRealSeconds(0.2);
    EXPECT_FALSE(info.IsActiveSelf());

    // A quick press and release shrinks the popup from wherever it had grown.
    f.Press(badge);
    // Short enough to catch the popup while it is still growing, somewhere between 0.2 and 1.
    f.game.world.RunForRealSeconds(0.03);
    const float grown = info.GetTransform().LocalScale().x;
    EXPECT_GT(grown, 0.2f);
    EXPECT_LT(grown, 1.0f);
    f.Release(badge);
    // Starting the shrink from full size would make the popup jump up at the moment of release.
    EXPECT_LE(info.GetTransform().LocalScale().x, grown);
    // Still shown, since it is hidden only when the shrink has finished.
    EXPECT_TRUE(info.IsActiveSelf());
}

TEST(PerkCards, HoveringACardGrowsItAndLightsItUp) {
    PerkCardFixture f;
    f.LevelUp();
    ASSERT_TRUE(f.game.world.RunUntil([] { return PerkOffer::Cards().size() == 3; }, 600));
    // The card under test is the last one dealt, and its pop-in also changes the scale, so it has
    // to settle before hovering is measured.
    f.game.world.RunForRealSeconds(1.0);
    SceneObject& card = *PerkOffer::Cards()[2];
    const auto* glow = card.FindDescendant("SelectButton")->GetComponent<engine::Highlight>();
    EXPECT_FALSE(glow->IsEnabled());
    f.pointer->Move(engine::Time::RealTimePrecise(), f.CentreOf(card) * 0.5f);
    f.game.world.RunFrames(2);
    EXPECT_FLOAT_EQ(card.GetTransform().LocalScale().x, 1.06f);
    EXPECT_TRUE(glow->IsEnabled());
    // Moves the pointer off the card, after which both the growth and the glow must be undone.
    f.pointer->Move(engine::Time::RealTimePrecise(), {10.0f, 10.0f});
    f.game.world.RunFrames(2);
    EXPECT_FLOAT_EQ(card.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(glow->IsEnabled());
}

}  // namespace
