#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/io/FileServices.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/Enemy.h"
#include "game/combat/PerkManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GuidePanel.h"
#include "game/flow/TutorialManager.h"
#include "tests/game/stage/IngameFixture.h"
#include "tests/game/stage/PerkOffer.h"

namespace game {
namespace {

// The first stage holds two mini apples, an apple and a coconut, in that order.
constexpr std::size_t kFirstMini = 0;
constexpr std::size_t kSecondMini = 1;
constexpr std::size_t kApple = 2;
constexpr std::size_t kCoconut = 3;

/// A new player's first run with its tutorial, a finger on the field and on the canvas.
class FirstRun {
public:
    FirstRun() {
        game.world.AddSystem<engine::InputSystem>(game.world).State().SetSource(pointer);
        game.world.AddSystem<engine::UiSystem>(game.world);
        camera = engine::Camera::Main(game.world);
    }

    TutorialManager& Tutorial() const { return *TutorialManager::instance; }
    bool Shown(const std::string& name) const { return game.Find(name).IsActiveInScene(); }
    std::string Message() const { return game.Label("MessageText"); }

    void Tap(const std::string& name) {
        game.world.GetSystem<engine::UiSystem>()->Layout();
        // Canvas pixels of the 1080 × 1920 reference are half a screen pixel each.
        const engine::Vector2 at = game.Find(name).GetComponent<engine::RectTransform>()->CanvasRect().Center() * 0.5f;
        pointer->Press(engine::Time::RealTimePrecise(), at);
        game.world.Frame();
        pointer->Release(engine::Time::RealTimePrecise(), at);
        game.world.Frame();
    }
    /// A quick stroke through world points, one frame each, then the release and the hits.
    void Stroke(const std::vector<engine::Vector2>& points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const engine::Vector3 screen = camera->WorldToScreenPoint({points[i].x, points[i].y, 0.0f});
            if (i == 0) {
                pointer->Press(engine::Time::RealTimePrecise(), {screen.x, screen.y});
            } else {
                pointer->Move(engine::Time::RealTimePrecise(), {screen.x, screen.y});
            }
            game.world.Frame();
            last = {screen.x, screen.y};
        }
        pointer->Release(engine::Time::RealTimePrecise(), last);
        game.world.RunFrames(30);
    }
    /// A slash across the fruit, a little above its centre, clear of its critical mark.
    void Slash(const Enemy& fruit) {
        const engine::Vector2 at = fruit.GetTransform().Position().XY();
        Stroke({{at.x - 0.9f, at.y + 0.3f}, {at.x + 0.9f, at.y + 0.3f}});
    }
    /// Runs until `step` is waiting for its action; a level-up on the way is answered with its
    /// middle card, and an ally it brings is sent away again, so that no pet shoots the fruit
    /// the steps ask for.
    void UntilStep(int step) {
        game.RealSecondsUntil([&] { return Tutorial().currentTutorialIndex == step && !Tutorial().isTutorial; });
        PerkManager& perks = *PerkManager::instance;
        if (perks.perkPanel->IsActiveSelf()) {
            PerkOffer::Choose(game.world, 1);
            for (auto* ally : {&perks.shadowNinja, &perks.pet, &perks.icePet, &perks.daggerPet}) {
                (*ally)->SetActive(false);
            }
        }
    }

    IngameFixture game{Chapter::Chapter1, {}, BootScene::Name, IngameFixture::Tutorial::Played};
    std::vector<Enemy*> fruit = game.Alive();
    std::shared_ptr<engine::ScriptedInputSource> pointer = std::make_shared<engine::ScriptedInputSource>();
    engine::Camera* camera = nullptr;
    engine::Vector2 last;
};

bool AllHeld(const std::vector<Enemy*>& fruit) {
    for (const Enemy* enemy : fruit) {
        if (enemy->GetObject().IsActiveSelf() && enemy->fallSpeed != 0.0f) {
            return false;
        }
    }
    return true;
}

std::string SaveFile(const IngameFixture& game) {
    std::ifstream in(game.data.Path() / "playerData.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Tutorial, AFirstStartPlaysItsStepsInOrderSavesItsClearAndTheNextStartHasNone) {
    FirstRun run;
    TutorialManager& tutorial = run.Tutorial();
    EXPECT_TRUE(tutorial.isTutorial) << "the start delay blocks the swipe";
    EXPECT_EQ(tutorial.currentTutorialIndex, -1);
    const double waited = run.game.ScaledSecondsUntil([&] { return tutorial.currentTutorialIndex == 0; });
    EXPECT_NEAR(waited, tutorial.tutorialStartDelay, 0.02);

    // Step 0: the guide, read page by page; its okay button completes the step.
    EXPECT_TRUE(run.Shown("TutorialDimd"));
    EXPECT_TRUE(run.Shown("GuidePanel"));
    EXPECT_TRUE(AllHeld(run.fruit));
    run.game.world.RunFrames(120);
    EXPECT_EQ(run.Message(), tutorial.tutorialData[0].tutorialMessage);
    EXPECT_FALSE(run.Shown("OkayButton"));
    run.Tap("NextButton");
    run.Tap("NextButton");
    run.Tap("OkayButton");
    EXPECT_TRUE(tutorial.isTutorial) << "the clear message";
    EXPECT_FALSE(run.Shown("TutorialDimd"));
    EXPECT_FALSE(run.Shown("GuidePanel"));
    EXPECT_FLOAT_EQ(run.fruit[kApple]->fallSpeed, run.fruit[kApple]->baseFallSpeed) << "falling again meanwhile";
    const double cleared = run.game.RealSecondsUntil([&] { return !tutorial.isTutorial; });
    EXPECT_NEAR(cleared, tutorial.delayAfterComplete, 0.05);

    // Steps 1 and 2: the mini apples, the second one shown by the finger.
    EXPECT_EQ(tutorial.currentTutorialIndex, 1);
    EXPECT_TRUE(run.Shown("Finger1"));
    EXPECT_TRUE(AllHeld(run.fruit));
    run.Slash(*run.fruit[kFirstMini]);
    EXPECT_FALSE(run.Shown("Finger1"));
    run.UntilStep(2);
    EXPECT_TRUE(run.Shown("Finger2"));
    EXPECT_EQ(run.game.Find("Finger2").GetTransform().Position(), run.fruit[kSecondMini]->GetTransform().Position());
    run.Slash(*run.fruit[kSecondMini]);
    run.UntilStep(3);

    // Step 3: two hits on the apple in one swipe complete it once.
    Enemy& apple = *run.fruit[kApple];
    const engine::Vector2 at = apple.GetTransform().Position().XY();
    run.Stroke({{at.x - 0.9f, at.y + 0.3f}, {at.x + 0.9f, at.y + 0.3f}, {at.x + 0.9f, at.y - 0.5f},
                {at.x - 0.9f, at.y - 0.3f}});
    EXPECT_TRUE(tutorial.isTutorial);
    run.UntilStep(4);
    EXPECT_EQ(tutorial.currentTutorialIndex, 4) << "one step on, not two";

    // Step 4: the coconut; after it the tutorial is over and saved.
    run.Slash(*run.fruit[kCoconut]);
    run.game.RealSecondsUntil([&] { return tutorial.currentTutorialIndex == -1; });
    EXPECT_FALSE(tutorial.isTutorial);
    EXPECT_FALSE(run.Shown("TutorialPanel"));
    EXPECT_TRUE(CurrencyManager::instance->tutorialClear);
    EXPECT_NE(SaveFile(run.game).find("\"isTutorialClear\": true"), std::string::npos);
    for (Enemy* enemy : run.game.Alive()) {
        EXPECT_FLOAT_EQ(enemy->fallSpeed, enemy->baseFallSpeed);
    }

    // The next run of the scene has no tutorial.
    run.game.world.LoadScene(IngameScene::Name);
    run.game.world.RunFrames(2);
    EXPECT_FALSE(TutorialManager::instance.IsAlive());
    run.game.world.RunFrames(120);
    EXPECT_FALSE(run.Shown("TutorialPanel"));
}

TEST(Tutorial, TheSwipeIsBlockedOnlyWhileAMessagePhaseRuns) {
    FirstRun run;
    TutorialManager& tutorial = run.Tutorial();
    // A fruit of its own, not held by the steps, below the guide (which takes the presses on it).
    Enemy& banana = *run.game.Stage().enemyFactory->CreateEnemy(EnemyType::Banana, {0.0f, -2.5f, 0.0f}, 0.0f);
    banana.fallSpeed = 0.0f;
    banana.currentHP = 1000.0f;
    struct Phase {
        const char* name;
        bool blocked;
    };
    const auto slashIn = [&](const Phase& phase) {
        SCOPED_TRACE(phase.name);
        const float hp = banana.currentHP;
        run.Slash(banana);
        EXPECT_EQ(banana.currentHP == hp, phase.blocked);
    };
    slashIn({"the start delay", true});
    run.UntilStep(0);
    slashIn({"a step waiting for its action", false});
    tutorial.CompleteCurrentStep();
    slashIn({"a clear message", true});
}

TEST(Tutorial, MessagesTypeOnScaledTimeAndClearMessagesStayOnRealTime) {
    FirstRun run;
    TutorialManager& tutorial = run.Tutorial();
    run.UntilStep(0);
    const std::string& message = tutorial.tutorialData[0].tutorialMessage;
    // Short frames, so that each letter's wait ends on a frame.
    run.game.world.Simulated()->SetFrameDelta(0.005);
    const double typed = run.game.ScaledSecondsUntil([&] { return run.Message() == message; });
    EXPECT_NEAR(typed, 0.03 * static_cast<double>(message.size() - 1), 0.02) << "the first letter at once";

    // The clear message's time runs on while the game stands; its typing does not.
    tutorial.CompleteCurrentStep();
    engine::Time::SetTimeScale(0.0f);
    run.game.world.RunFrames(10);
    const std::string paused = run.Message();
    run.game.world.RunFrames(10);
    EXPECT_EQ(run.Message(), paused);
    EXPECT_LT(paused.size(), tutorial.tutorialData[0].tutorialClearMessage.size());
    const double stayed = run.game.RealSecondsUntil([&] { return !tutorial.isTutorial; }) + 20.0 * 0.005;
    EXPECT_NEAR(stayed, tutorial.delayAfterComplete, 0.05);
    engine::Time::SetTimeScale(1.0f);
    // The next message replaces the unfinished one from its first letter.
    run.game.world.Frame();
    EXPECT_LE(run.Message().size(), 2u);
    EXPECT_EQ(run.Message(), tutorial.tutorialData[1].tutorialMessage.substr(0, run.Message().size()));
}

TEST(Tutorial, WithoutStepsTheFirstStepClearsTheTutorialAtOnce) {
    FirstRun run;
    run.Tutorial().tutorialData.clear();
    run.game.RealSecondsUntil([&] { return CurrencyManager::instance->tutorialClear; });
    EXPECT_EQ(run.Tutorial().currentTutorialIndex, -1);
    EXPECT_FALSE(run.Tutorial().isTutorial);
}

// Only a step that is current can be completed: a manager that never started, or one whose
// steps are over, ignores the call instead of reading a step that is not there.
TEST(Tutorial, CompletingAStepWhenNoneIsCurrentChangesNothing) {
    {
        SCOPED_TRACE("a tutorial after its clear");
        FirstRun run;
        TutorialManager& tutorial = run.Tutorial();
        tutorial.tutorialData.clear();
        run.game.RealSecondsUntil([&] { return CurrencyManager::instance->tutorialClear; });
        tutorial.CompleteCurrentStep();
        EXPECT_FALSE(tutorial.isTutorial) << "no clear message phase begins";
        run.game.world.RunFrames(static_cast<int>(tutorial.delayAfterComplete * 60.0f) + 30);
        EXPECT_EQ(tutorial.currentTutorialIndex, -1);
        EXPECT_FALSE(run.Shown("MessageBox"));
        EXPECT_FALSE(run.Shown("TutorialPanel"));
    }
    {
        SCOPED_TRACE("a bare manager without steps");
        engine::World world;
        auto* bare = world.CreateObject("Tutorial").AddComponent<TutorialManager>();
        bare->CompleteCurrentStep();
        EXPECT_FALSE(bare->isTutorial);
        EXPECT_EQ(bare->currentTutorialIndex, -1);
    }
}

// The scene started on its own reads the save only at the profile's first frame, after its own
// creation: a player who has cleared the tutorial still gets none.
TEST(Tutorial, ASceneStartedOnItsOwnGivesAPlayerWhoClearedItNoTutorial) {
    const auto clearedSave = [](engine::Preferences&) {
        std::ofstream(engine::FileServices::In(engine::World::Current()).Data().FilePath("playerData.json"))
            << R"({"isTutorialClear": true})";
    };
    IngameFixture f(Chapter::Chapter1, clearedSave, IngameScene::Name, IngameFixture::Tutorial::Played);
    f.world.RunFrames(5);
    EXPECT_FALSE(TutorialManager::instance.IsAlive());
    EXPECT_FALSE(f.Find("TutorialPanel").IsActiveSelf());
}

TEST(GuidePanel, ArrowsWorkOnlyTowardsAPageAndOkayShowsOnTheLastOne) {
    struct Case {
        int pages;
        int nexts;
        int page;
        bool previous;
        bool next;
        bool okay;
    };
    const Case cases[] = {
        {1, 0, 0, false, false, true}, {3, 0, 0, false, true, false},
        {3, 1, 1, true, true, false},  {3, 5, 2, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, " << c.nexts << " nexts");
        engine::World world;
        engine::SceneObject& root = world.CreateObject("Guide");
        auto* guide = root.AddComponent<GuidePanel>();
        for (int i = 0; i < c.pages; ++i) {
            guide->pages.emplace_back(&root.CreateChild("Page"));
        }
        guide->nextBtn = root.CreateChild("Next").AddComponent<engine::Button>();
        guide->previousBtn = root.CreateChild("Previous").AddComponent<engine::Button>();
        guide->okayBtn = root.CreateChild("Okay").AddComponent<engine::Button>();
        world.Frame();
        for (int i = 0; i < c.nexts; ++i) {
            guide->nextBtn->onClick.Invoke();
        }
        EXPECT_EQ(guide->CurrentPage(), c.page);
        for (int i = 0; i < c.pages; ++i) {
            EXPECT_EQ(guide->pages[static_cast<std::size_t>(i)]->IsActiveSelf(), i == c.page);
        }
        EXPECT_EQ(guide->previousBtn->interactable, c.previous);
        EXPECT_EQ(guide->nextBtn->interactable, c.next);
        EXPECT_EQ(guide->okayBtn->GetObject().IsActiveSelf(), c.okay);
    }
}

}  // namespace
}  // namespace game
