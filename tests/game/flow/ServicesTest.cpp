/*
 * Tests the small services that outlive a scene change, the chapter label, the fade overlays and
 * the vibration wrapper. The kept services are created by loading a "Menu" scene again and again,
 * which shows whether a second copy removes itself or takes over the static instance. Vibration
 * runs against a recording bridge, so the tests compare the exact calls that get through the
 * checks. Instance handles, the time scale and the vibration settings are static and shared
 * between tests, so tests set the values they depend on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/ChapterName.h"
#include "game/flow/Fade.h"
#include "game/services/AndroidVibration.h"
#include "game/services/GhostSkin.h"
#include "game/services/IVibratorBridge.h"
#include "game/services/Setting.h"

namespace {

using engine::SceneObject;
using engine::World;

// A scene that holds one of each kept service, loaded as often as a test likes.
class KeptServicesTest : public testing::Test {
protected:
    // Each load of "Menu" creates a fresh set of services, which is how duplicates arise. "Ingame"
    // holds none of them, so services found there have survived from an earlier load.
    KeptServicesTest() {
        world.RegisterScene("Menu", [](World& w) {
            w.CreateObject("ChapterManager").AddComponent<game::ChapterManager>();
            w.CreateObject("GhostSkin").AddComponent<game::GhostSkin>();
            auto* settings = w.CreateObject("Setting").AddComponent<game::Setting>();
            settings->shakeToggle = w.CreateObject("ShakeToggle").AddComponent<engine::Toggle>();
            settings->hapticToggle = w.CreateObject("HapticToggle").AddComponent<engine::Toggle>();
        });
        world.RegisterScene("Ingame", [](World& w) { w.CreateObject("Stage"); });
    }

    World world;
};

TEST_F(KeptServicesTest, TheFirstChapterHolderAndGhostSkinLiveOnAndLaterOnesDestroyThemselves) {
    world.LoadSceneNow("Ingame");
    // The handle is static and may have been set by an earlier test's world, so this also shows
    // that it reads as dead once that world is gone.
    EXPECT_FALSE(game::ChapterManager::instance.IsAlive());

    world.LoadSceneNow("Menu");
    EXPECT_EQ(game::ChapterManager::instance->currentChapter, game::Chapter::Chapter1) << "every launch starts at Chapter1";
    // Both values differ from what a new holder starts with. If a later copy replaced the first,
    // the chapter would read Chapter1 again and the skin would no longer be this material.
    game::ChapterManager::instance->currentChapter = game::Chapter::GoldDungeon;
    const auto skin = std::make_shared<engine::Material>("Gold", engine::MaterialPreset::SkinTint);
    game::GhostSkin::instance->currentSkinMaterial = skin;

    // Covers a return to "Menu" from another scene as well as two "Menu" loads in a row. A frame
    // runs after each load, and the copies are counted only after the last one.
    for (const char* scene : {"Ingame", "Menu", "Menu", "Ingame"}) {
        world.LoadSceneNow(scene);
        world.Frame();
    }
    EXPECT_EQ(world.FindObjectsOfType<game::ChapterManager>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<game::GhostSkin>().size(), 1u);
    EXPECT_EQ(game::ChapterManager::instance->currentChapter, game::Chapter::GoldDungeon);
    EXPECT_EQ(game::GhostSkin::instance->currentSkinMaterial, skin);
}

TEST_F(KeptServicesTest, EverySettingsObjectStaysAndTheNewestIsTheOneRead) {
    world.LoadSceneNow("Menu");
    // Kept as a plain pointer for comparison with the handle after the second load. The flag set
    // on it must not show up on the newer object.
    game::Setting* first = game::Setting::instance.Get();
    first->isShake = true;
    world.LoadSceneNow("Menu");
    world.Frame();
    EXPECT_EQ(world.FindObjectsOfType<game::Setting>().size(), 2u);
    EXPECT_NE(game::Setting::instance.Get(), first);
    EXPECT_FALSE(game::Setting::instance->isShake) << "the new one starts from its scene values";
    // Neither settings object belongs to "Ingame", so finding two here proves that the older one
    // is kept too, although the handle no longer points at it.
    world.LoadSceneNow("Ingame");
    EXPECT_EQ(world.FindObjectsOfType<game::Setting>().size(), 2u);
}

TEST_F(KeptServicesTest, TheTwoSwitchesSetTheirFlagsWithoutShowingTheFlags) {
    world.LoadSceneNow("Menu");
    game::Setting& settings = *game::Setting::instance;
    // Writing the flag directly must not move the toggle: control runs from toggle to flag and not
    // back.
    settings.isHaptic = true;
    EXPECT_FALSE(settings.hapticToggle->IsOn()) << "the toggles start as the scene sets them";
    settings.shakeToggle->SetIsOn(true);
    EXPECT_TRUE(settings.isShake);
    EXPECT_TRUE(settings.isHaptic);
    // The toggle is still off while its flag is already true. Switching it on first makes the next
    // step a real change from on to off, and that change has to clear the flag.
    settings.hapticToggle->SetIsOn(true);
    settings.hapticToggle->SetIsOn(false);
    EXPECT_FALSE(settings.isHaptic);
    EXPECT_TRUE(settings.isShake);
}

TEST_F(KeptServicesTest, ChapterNameLabelsTheChapterBeingPlayed) {
    world.LoadSceneNow("Menu");
    // The last case uses a value without a label of its own, for which the text has to stay as it
    // was.
    const std::pair<game::Chapter, const char*> cases[] = {
        {game::Chapter::Chapter1, "1.Ninja Forest"}, {game::Chapter::Chapter2, "2.Morning Sea"},
        {game::Chapter::Chapter3, "3.Night Sea"},    {game::Chapter::GoldDungeon, "Gold Dungeon"},
        {game::Chapter::InfinityMode, "Infinity Mode"}, {static_cast<game::Chapter>(7), "as it was"},
    };
    for (const auto& [chapter, shown] : cases) {
        game::ChapterManager::instance->currentChapter = chapter;
        // A new label and a new ChapterName are made for each case, so each component has its
        // first frame with the chapter already set. The text field is assigned before that frame
        // runs.
        auto* label = world.CreateObject("Label").AddComponent<engine::Text>();
        label->text = "as it was";
        world.CreateObject("ChapterName").AddComponent<game::ChapterName>()->chapterNameText = label;
        world.Frame();
        EXPECT_EQ(label->text, shown);
    }
}

TEST_F(KeptServicesTest, TheSettingsPanelIsShownOrHiddenNotToggled) {
    world.LoadSceneNow("Menu");
    SceneObject& panel = world.CreateObject("SettingPanel");
    game::Setting::instance->settigPanel = &panel;
    // The repeated values tell setting from toggling: a toggle would hide the panel on the second
    // true and show it again on the second false.
    for (const bool shown : {true, true, false, false}) {
        game::Setting::instance->SettingPanel(shown);
        EXPECT_EQ(panel.IsActiveSelf(), shown);
    }
    // With no panel assigned the call must throw instead of passing silently.
    game::Setting::instance->settigPanel = nullptr;
    EXPECT_THROW(game::Setting::instance->SettingPanel(true), std::runtime_error);
}

TEST(FadeTest, OpensWithTimeRunningAndSwitchesTheOverlays) {
    World world;
    SceneObject& in = world.CreateObject("FadeIn");
    SceneObject& out = world.CreateObject("FadeOut");
    in.SetActive(false);
    out.SetActive(false);
    // The time scale is global, so it is set to 0 here to prove that activating the fade puts it
    // back to 1.
    engine::Time::SetTimeScale(0.0f);
    SceneObject& holder = world.CreateObject("Fade");
    // The holder is inactive while the component is added, which leaves time to assign both
    // overlays. Activating it afterwards is what starts the fade, and it must then find them in
    // place.
    holder.SetActive(false);
    auto* fade = holder.AddComponent<game::Fade>();
    fade->fadeIn = &in;
    fade->fadeOut = &out;
    holder.SetActive(true);
    EXPECT_TRUE(out.IsActiveSelf());
    EXPECT_FALSE(in.IsActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // Each call has to switch both overlays, showing one and hiding the other, so both are checked
    // after each call.
    fade->FadeIn();
    EXPECT_TRUE(in.IsActiveSelf());
    EXPECT_FALSE(out.IsActiveSelf());
    fade->FadeOut();
    EXPECT_FALSE(in.IsActiveSelf());
    EXPECT_TRUE(out.IsActiveSelf());
}

// Records what the game asked of the vibrator.
class RecordingBridge : public game::IVibratorBridge {
public:
    // The defaults describe a working Android device at API level 30. Each test case changes only
    // what it is about, so an empty call list can be put down to that one change.
    bool editor = false;
    bool android = true;
    bool vibrator = true;
    int sdk = 30;
    bool fails = false;
    std::vector<std::string> calls;

    bool IsEditor() const override { return editor; }
    bool IsAndroid() const override { return android; }
    bool HasVibrator() override { return vibrator; }
    int SdkInt() override { return sdk; }
    void VibrateOneShot(std::int64_t milliseconds, int amplitude) override {
        // Throws before anything is recorded, so a failing bridge leaves the call list empty.
        Fail();
        calls.push_back("oneShot " + std::to_string(milliseconds) + " " + std::to_string(amplitude));
    }
    void Vibrate(std::int64_t milliseconds) override {
        Fail();
        calls.push_back("vibrate " + std::to_string(milliseconds));
    }
    // Unlike the two vibrate calls, this one ignores the failure flag.
    void Cancel() override { calls.push_back("cancel"); }

private:
    void Fail() const {
        if (fails) {
            throw std::runtime_error("bridge failure");
        }
    }
};

// The bridge and the master switch are static, so they are put back after each test, even one that
// failed; otherwise a recording bridge or a switched-off state would leak into the next test.
class AndroidVibrationTest : public testing::Test {
protected:
    ~AndroidVibrationTest() override {
        game::AndroidVibration::UseBridge(nullptr);
        game::AndroidVibration::Active = true;
    }
};

TEST_F(AndroidVibrationTest, ChecksThePlatformAndClampsTheAmplitude) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. The "switched
        // off" case leaves the bridge alone and changes the static switch.
        void (*arrange)(RecordingBridge&);
        std::int64_t milliseconds;
        int amplitude;
        std::vector<std::string> calls;
    };
    // The API levels sit on both sides of the boundary: 26 still gives a one-shot effect, while 25
    // falls back to the plain call, which carries no amplitude. Amplitudes are held to 1 through
    // 255, so 0 is raised to 1 and 300 lowered to 255.
    const Case cases[] = {
        {"a one-shot effect from API level 26", [](RecordingBridge& b) { b.sdk = 26; }, 100, 255, {"oneShot 100 255"}},
        {"amplitude 0 becomes 1", [](RecordingBridge&) {}, 50, 0, {"oneShot 50 1"}},
        {"amplitude 300 becomes 255", [](RecordingBridge&) {}, 50, 300, {"oneShot 50 255"}},
        {"below API level 26 the amplitude is ignored", [](RecordingBridge& b) { b.sdk = 25; }, 10, 300, {"vibrate 10"}},
        {"switched off", [](RecordingBridge&) { game::AndroidVibration::Active = false; }, 50, 255, {}},
        {"inside the editor", [](RecordingBridge& b) { b.editor = true; }, 50, 255, {}},
        {"off Android", [](RecordingBridge& b) { b.android = false; }, 50, 255, {}},
        {"no vibrator service", [](RecordingBridge& b) { b.vibrator = false; }, 50, 255, {}},
        {"a failing bridge is swallowed", [](RecordingBridge& b) { b.fails = true; }, 50, 255, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset before the case is arranged, because an earlier case switches it off; resetting it
        // after the arrange step would undo that case.
        game::AndroidVibration::Active = true;
        // A new bridge for each case starts with an empty call list, so the comparison sees this
        // case's calls alone.
        auto bridge = std::make_shared<RecordingBridge>();
        c.arrange(*bridge);
        game::AndroidVibration::UseBridge(bridge);
        EXPECT_NO_THROW(game::AndroidVibration::Vibrate(c.milliseconds, c.amplitude));
        EXPECT_EQ(bridge->calls, c.calls);
    }
}

TEST_F(AndroidVibrationTest, CancelIgnoresTheMasterSwitchAndADesktopRunDoesNothing) {
    auto bridge = std::make_shared<RecordingBridge>();
    game::AndroidVibration::UseBridge(bridge);
    game::AndroidVibration::Active = false;
    game::AndroidVibration::Cancel();
    EXPECT_EQ(bridge->calls, std::vector<std::string>{"cancel"});

    game::AndroidVibration::UseBridge(nullptr);
    // Switched on again so that the quiet run below is due to the missing bridge and not to the
    // master switch.
    game::AndroidVibration::Active = true;
    EXPECT_NO_THROW(game::AndroidVibration::Vibrate(50, 255));
    EXPECT_NO_THROW(game::AndroidVibration::Cancel());
}

}  // namespace
