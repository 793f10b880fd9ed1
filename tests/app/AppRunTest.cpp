/*
 * Runs the whole app headless and judges it by its exit code, the frame count, the picture it
 * writes and the objects in its world. HeadlessRun prepares the options, which a test adjusts
 * before it constructs the App. Tests with a scene of their own register it, step the world one
 * frame and then load it, so that the game's own start does not replace it. Pictures that are
 * compared with each other come from child processes, because the game's singletons outlive an
 * App.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/App.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// A headless run of `frames` frames that leaves its last picture at `shot` (removed first), if given.
AppOptions HeadlessRun(long frames, const std::filesystem::path& shot = {}) {
    // Tests take the existence of the picture as proof that this run wrote it, so one left by an
    // earlier run has to go first.
    if (!shot.empty()) {
        std::filesystem::remove(shot);
    }
    AppOptions options;
    options.headless = true;
    options.frames = frames;
    options.screenshotPath = shot.string();
    // This folder is shared between tests and is not emptied here, so a test that needs a fresh
    // profile must set a folder of its own.
    options.dataDir = (std::filesystem::temp_directory_path() / "slashfall-app-test").string();
    return options;
}

TEST(AppRun, HeadlessRunStopsAtItsFrameLimitAndWritesTheScreenshot) {
    const std::filesystem::path shot = std::filesystem::path(SLASHFALL_BINARY_DIR) / "app-headless-test.png";
    App app(HeadlessRun(60, shot));
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(engine::Time::FrameCount(), 60);
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST(AppRun, ASceneIsSteppedByPhysicsAndItsCanvasDrawnOverTheWorld) {
    const std::filesystem::path shot = std::filesystem::path(SLASHFALL_BINARY_DIR) / "app-scene-test.png";
    App app(HeadlessRun(30, shot));
    engine::World& world = app.GetWorld();
    // Stays null until the scene's builder runs inside LoadSceneNow; the check after the run
    // relies on that.
    engine::Rigidbody* ball = nullptr;
    world.RegisterScene("Probe", [&](engine::World& scene) {
        engine::SceneObject& eye = scene.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0, 0, -10});
        eye.AddComponent<engine::Camera>()->backgroundColor = engine::Color::Blue();
        engine::SceneObject& falling = scene.CreateObject("Ball");
        falling.AddComponent<engine::CircleCollider>();
        ball = falling.AddComponent<engine::Rigidbody>();
        // The lower half of the canvas, in red.
        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& panel = scene.CreateObject("Panel", &canvas);
        panel.AddComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 0.5f}, {0, 0}, {}, {});
        panel.AddComponent<engine::Image>()->color = engine::Color::Red();
    });
    // The game's first start sends a fresh profile to the in-game scene at the end of the
    // first frame; the probe replaces whatever that opened.
    world.Frame();
    world.LoadSceneNow("Probe");

    ASSERT_EQ(app.Run(), 0);
    ASSERT_NE(ball, nullptr);
    // The app must still be in scope here, as its world owns the ball. Falling 0.5 units in 0.5 s
    // takes an acceleration of 4 (4 * 0.5 * 0.5 / 2), so the bound asks for a real fall without
    // fixing the exact gravity.
    EXPECT_LT(ball->GetTransform().Position().y, -0.5f) << "half a second of gravity";
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, which the
    // pixel reader below counts on.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto pixel = [&](int x, int y) {
        // The pitch is the length of a row in bytes and may exceed width * 4, so rows are stepped
        // by it.
        const auto* row = static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch;
        return std::array<int, 3>{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    };
    // Picture rows count down from the top while the canvas counts up from the bottom, so a
    // quarter of the height lies in the upper, uncovered half and three quarters lies in the
    // panel.
    EXPECT_EQ(pixel(picture->w / 2, picture->h / 4), (std::array<int, 3>{0, 0, 255})) << "the camera's background";
    EXPECT_EQ(pixel(picture->w / 2, picture->h * 3 / 4), (std::array<int, 3>{255, 0, 0})) << "the canvas panel";
    SDL_FreeSurface(picture);
}

TEST(AppRun, APointerScriptClicksAButtonOnTheCanvas) {
    const std::filesystem::path script = std::filesystem::path(SLASHFALL_BINARY_DIR) / "app-click-script.json";
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before the app reads it. Both events hit the middle of the button, and the
    // release at 0.2 s falls well within the 30 frames, half a second.
    std::ofstream(script) << R"({"events": [{"time": 0.1, "type": "press", "x": 270, "y": 240},
                                           {"time": 0.2, "type": "release", "x": 270, "y": 240}]})";
    AppOptions options = HeadlessRun(30);
    options.inputScript = script.string();
    App app(options);
    engine::World& world = app.GetWorld();
    int clicks = 0;
    world.RegisterScene("Probe", [&](engine::World& scene) {
        // A button over the lower half of the field (screen y 0..480).
        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& face = scene.CreateObject("Button", &canvas);
        face.AddComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 0.5f}, {0, 0}, {}, {});
        face.AddComponent<engine::Image>();
        face.AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    });
    world.Frame();
    world.LoadSceneNow("Probe");

    ASSERT_EQ(app.Run(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST(AppRun, TheExitCodeSaysWhetherTheScreenshotWasWritten) {
    const std::filesystem::path folder = std::filesystem::path(SLASHFALL_BINARY_DIR) / "app-screenshot-test";
    std::filesystem::create_directories(folder);
    // Frame 0 asks for the last picture of the run. At 60 frames a second 0.25 s makes 15 frames,
    // so frame 15 is still drawn and frame 16 never comes, just as frame 21 never comes in a run
    // of 20. Options are filled in directly because the command line parser refuses a frame past
    // the frame limit.
    const struct {
        const char* what;
        long frame;
        double seconds;
        std::filesystem::path path;
        int exitCode;
    } cases[] = {
        {"a chosen frame", 10, 0.0, folder / "frame10.png", 0},
        {"a chosen frame, unwritable", 10, 0.0, folder / "missing" / "frame10.png", 1},
        {"the last frame, unwritable", 0, 0.0, folder / "missing" / "last.png", 1},
        {"a chosen frame past the frame limit", 21, 0.0, folder / "frame21.png", 1},
        {"a chosen frame past the time limit", 16, 0.25, folder / "frame16.png", 1},
        {"the last frame of the time limit", 15, 0.25, folder / "frame15.png", 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // A row with a time limit gets no frame limit, so that only the seconds end its run.
        AppOptions options = HeadlessRun(entry.seconds > 0.0 ? 0 : 20, entry.path);
        options.seconds = entry.seconds;
        options.screenshotFrame = entry.frame;
        App app(options);
        EXPECT_EQ(app.Run(), entry.exitCode);
        EXPECT_EQ(std::filesystem::exists(entry.path), entry.exitCode == 0);
    }
}

// Slashes back and forth across the middle of the field, one every quarter of a second.
void WriteSweepingScript(const std::filesystem::path& script) {
    std::ofstream out(script);
    out << R"({"events": [)";
    // Strokes start at 0.5 s, 0.75 s and so on up to 3.25 s. Each lasts 0.2 s, which leaves 0.05 s
    // with the pointer up before the next press.
    for (int stroke = 0; stroke < 12; ++stroke) {
        const double start = 0.5 + 0.25 * stroke;
        const int from = stroke % 2 == 0 ? 30 : 510;
        // Mirrors the start across the 540 pixel width: 30 goes to 510, and the next stroke comes
        // back from 510 to 30.
        const int to = 540 - from;
        out << (stroke > 0 ? "," : "") << R"({"time": )" << start << R"(, "type": "press", "x": )" << from << R"(, "y": 560},)"
            << R"({"time": )" << start + 0.1 << R"(, "type": "move", "x": 270, "y": 540},)"
            << R"({"time": )" << start + 0.2 << R"(, "type": "release", "x": )" << to << R"(, "y": 520})";
    }
    out << "]}";
}

std::vector<std::uint8_t> PixelsOf(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    // An unreadable picture gives an empty vector, which callers must check for, since two of them
    // would compare equal.
    if (loaded == nullptr) {
        return {};
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* bytes = static_cast<const std::uint8_t*>(picture->pixels);
    std::vector<std::uint8_t> pixels(bytes, bytes + picture->h * picture->pitch);
    SDL_FreeSurface(picture);
    return pixels;
}

// Runs the app in a child process, so that runs compared start from the same state of the game's
// singletons; returns its exit code.
int RunApart(const AppOptions& options) {
    const pid_t child = fork();
    if (child == 0) {
        int code = 1;
        {
            // The inner scope destroys the app before _exit, which runs no destructors of its own.
            App app(options);
            code = app.Run();
        }
        // Leaves at once, so the child neither goes on with the remaining tests nor runs the exit
        // handlers copied from the parent. Only the exit code and the written files reach the
        // parent.
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Headless, only the frames whose picture is written are filled; every picture must be the one
// a run filling every frame writes, whether asked for by frame or taken at the end of the run.
TEST(AppRun, PicturesAreTheSameWhenOnlyTheirOwnFramesAreFilled) {
    const std::filesystem::path folder = std::filesystem::path(SLASHFALL_BINARY_DIR) / "app-filled-test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path script = folder / "sweep.json";
    WriteSweepingScript(script);
    // The pictures fall amid strokes: frame 170 is at about 2.83 s, within the stroke from 2.75 s
    // to 2.95 s, and frame 100 is at about 1.67 s, within the one from 1.5 s to 1.7 s.
    const struct {
        const char* what;
        long frames;
        double seconds;
        long pictureFrame;
    } cases[] = {
        {"a chosen frame amid the slashes", 200, 0.0, 170},
        {"the last frame of a frame limit", 100, 0.0, 0},
        {"the last frame of a time limit", 0, 1.25, 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        std::vector<std::vector<std::uint8_t>> pictures;
        for (const bool everyFrame : {false, true}) {
            // The frame limit tells the cases' files apart, so it must differ from row to row.
            const std::filesystem::path shot = folder / (std::string(everyFrame ? "every-" : "own-") + std::to_string(entry.frames) + ".png");
            AppOptions options = HeadlessRun(entry.frames, shot);
            options.seconds = entry.seconds;
            options.screenshotFrame = entry.pictureFrame;
            options.inputScript = script.string();
            // Both runs need the same seed, or chance alone could make their pictures differ.
            options.seed = 7;
            options.fillEveryFrame = everyFrame;
            options.dataDir = (folder / "data").string();
            // Without this the second run would start from whatever the first one saved.
            std::filesystem::remove_all(options.dataDir);
            ASSERT_EQ(RunApart(options), 0);
            pictures.push_back(PixelsOf(shot));
        }
        ASSERT_FALSE(pictures[0].empty());
        // Comparing inside EXPECT_TRUE keeps a failure from printing pixel bytes.
        EXPECT_TRUE(pictures[0] == pictures[1]) << "the pictures differ";
    }
}

TEST(AppRun, ASecondsLimitEndsTheRunWhileTheGameIsPaused) {
    AppOptions options;
    options.headless = true;
    options.seconds = 1.0;
    options.dataDir = (std::filesystem::temp_directory_path() / "slashfall-app-test").string();
    App app(options);
    // With the time scale at 0 scaled time stands still, and there is no frame limit either. The
    // run can end only if the limit counts unscaled time, one second being 60 frames.
    engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(engine::Time::FrameCount(), 60);
}

TEST(AppRun, UnknownSceneIsAClearError) {
    AppOptions options;
    options.headless = true;
    options.scene = "NoSuchScene";
    EXPECT_THROW(
        {
            try {
                // The constructor itself must throw; Run is never reached.
                App app(options);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "there is no scene named 'NoSuchScene'");
                // Rethrown so that EXPECT_THROW still sees the exception after its text has been
                // checked.
                throw;
            }
        },
        std::runtime_error);
}

}  // namespace
