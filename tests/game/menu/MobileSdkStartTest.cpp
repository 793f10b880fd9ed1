/*
 * Checks how the two start-up components, FBInit and FirebaseSDK, behave when their scene is
 * loaded again and again and the app is paused and resumed. Two probes stand in for the platform
 * SDKs: one holds back the end of its initialisation until told, the other answers dependency
 * checks from a script. A test fills the script first, then visits the scene and reads the probes'
 * counters, the static readiness state and the captured log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/MobileSdks.h"
#include "game/menu/FBInit.h"
#include "game/menu/FirebaseSDK.h"

namespace {

using engine::IAppServicesSdk;
using Status = IAppServicesSdk::DependencyStatus;

// A social SDK whose initialisation completes only when the test says so.
class SocialProbe : public engine::ISocialSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitialized) override {
        ++inits;
        pending = std::move(onInitialized);
    }
    void ActivateApp() override { ++activations; }
    // The flag is set before the callback runs, so a callback that asks IsInitialized gets true.
    // Init must have been called first, since calling an empty std::function throws.
    void CompleteInit() {
        initialized = true;
        pending();
    }

    bool initialized = false;
    int inits = 0;
    int activations = 0;
    std::function<void()> pending;
};

// An app-services SDK that answers each dependency check with the next status of a script.
class AppServicesProbe : public IAppServicesSdk {
public:
    void CheckAndFixDependencies(std::function<void(Status)> onDone) override {
        // Answers within the call, before it returns. A check beyond the end of the script makes
        // `at` throw, so an unexpected extra check cannot pass unnoticed.
        onDone(answers.at(checks++));
    }
    const App* DefaultApp() const override { return &app; }

    std::vector<Status> answers;
    int checks = 0;
    App app{"probe"};
};

// Every visit of the scene builds both start-up components, as the game's scenes do.
class MobileSdkStartTest : public testing::Test {
protected:
    MobileSdkStartTest() {
        // These are statics that outlive a World, so a test would otherwise start with the
        // readiness left by the one before.
        game::FirebaseSDK::IsReady = false;
        game::FirebaseSDK::App = nullptr;
        auto socialProbe = std::make_unique<SocialProbe>();
        auto appProbe = std::make_unique<AppServicesProbe>();
        // The world takes ownership below. Moving a unique_ptr leaves the object where it is, so
        // these raw pointers stay good for as long as `world` lives.
        social = socialProbe.get();
        appServices = appProbe.get();
        world.AddSystem<engine::MobileSdks>(std::move(socialProbe), std::move(appProbe));
        world.RegisterScene("Start", [](engine::World& w) {
            w.CreateObject("FBInit").AddComponent<game::FBInit>();
            w.CreateObject("FirebaseSDK").AddComponent<game::FirebaseSDK>();
        });
    }

    void Visit() {
        world.LoadSceneNow("Start");
        world.Frame();
    }

    engine::LogCapture log;
    engine::World world;
    SocialProbe* social = nullptr;
    AppServicesProbe* appServices = nullptr;
};

TEST_F(MobileSdkStartTest, ActivationsAreReportedOncePerStartAndResumeHoweverOftenTheSceneIsVisited) {
    // One answer for three visits: once the SDK is ready, no later visit may check again.
    appServices->answers = {Status::Available};
    Visit();
    EXPECT_EQ(social->inits, 1);
    EXPECT_EQ(social->activations, 0) << "not before the initialisation completes";
    social->CompleteInit();
    EXPECT_EQ(social->activations, 1);

    Visit();
    Visit();
    // The scene creates an FBInit on every visit, yet one remains after three, and its
    // initialisation is not repeated.
    EXPECT_EQ(world.FindObjectsOfType<game::FBInit>(true).size(), 1u) << "the first one wins";
    EXPECT_EQ(social->activations, 1);
    EXPECT_EQ(social->inits, 1);

    // Activation is reported on the resume: the count stays at 1 through the pause and becomes 2
    // afterwards.
    world.SetAppPaused(true);
    EXPECT_EQ(social->activations, 1) << "the pause itself does nothing";
    world.SetAppPaused(false);
    EXPECT_EQ(social->activations, 2);
}

TEST_F(MobileSdkStartTest, ResumingBeforeTheSdkIsUpStartsItsInitialisationAgain) {
    appServices->answers = {Status::Available};
    Visit();
    world.SetAppPaused(true);
    world.SetAppPaused(false);
    EXPECT_EQ(social->inits, 2);
    // The second Init replaced the stored callback, so only the latest one runs and a single
    // activation follows from two initialisations.
    social->CompleteInit();
    EXPECT_EQ(social->activations, 1);
}

TEST_F(MobileSdkStartTest, AFailedCheckIsLoggedByNameAndALaterSceneTriesAgainUntilReady) {
    // The first visit uses up the failure and the second the success. A third check would find no
    // answer left.
    appServices->answers = {Status::UnavailableMissing, Status::Available};
    Visit();
    EXPECT_FALSE(game::FirebaseSDK::IsReady);
    EXPECT_EQ(game::FirebaseSDK::App, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnavailableMissing"));

    Visit();
    EXPECT_TRUE(game::FirebaseSDK::IsReady);
    EXPECT_EQ(game::FirebaseSDK::App, &appServices->app);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "App services SDK ready"));

    Visit();
    EXPECT_EQ(appServices->checks, 2) << "once ready, later components do nothing";
}

// No MobileSdks system is added here, so the world falls back on its default SDKs. No frame is run
// either: both must be ready by the time the scene has loaded.
TEST(DesktopSdks, ReportReadyAtOnce) {
    game::FirebaseSDK::IsReady = false;
    engine::World world;
    world.RegisterScene("Start", [](engine::World& w) {
        w.CreateObject("FBInit").AddComponent<game::FBInit>();
        w.CreateObject("FirebaseSDK").AddComponent<game::FirebaseSDK>();
    });
    engine::LogCapture log;
    world.LoadSceneNow("Start");
    EXPECT_TRUE(game::FirebaseSDK::IsReady);
    EXPECT_TRUE(engine::MobileSdks::In(world).Social().IsInitialized());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
