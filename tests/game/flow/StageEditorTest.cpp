/*
 * Drives the stage editor as a user would, with queued keyboard, mouse and wheel events handed to
 * the input system one frame at a time. Helpers turn world positions into screen positions through
 * the current camera, and layouts are read back from the placed objects. The tests follow a stage
 * from placing through saving and loading to the play-test, and cover refused file names,
 * selection tint, deletion, zoom and pan. A drawn variant of the fixture saves a picture of the
 * editor.
 */
#include "game/flow/StageEditor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/EnemyType.h"
#include "game/content/StageEditorScene.h"
#include "game/flow/MonsterDrag.h"
#include "tests/game/combat/ScreenPicture.h"
#include "tests/game/stage/IngameFixture.h"

namespace {

using engine::InputEvent;
using engine::Key;
using engine::Vector2;
using engine::Vector3;
using game::EnemyType;

// Hands every queued event to the next frame's sample.
class QueuedInput : public engine::IInputSource {
public:
    // The queue is emptied once it is handed over, so an event reaches exactly one sample and is
    // not repeated in later frames.
    void Poll(double /*realTime*/, std::vector<InputEvent>& events) override {
        events.insert(events.end(), queued.begin(), queued.end());
        queued.clear();
    }
    std::vector<InputEvent> queued;
};

// The game started in the editor's scene, with a keyboard and mouse, and the picker that lets
// presses and drags reach the placed enemies.
class StageEditorTest : public testing::Test {
protected:
    /// With `drawn`, a screen draws the world and the canvas (and the UI samples the pointer a
    /// frame late, which only pictures put up with).
    explicit StageEditorTest(bool drawn = false) : f(game::Chapter::Chapter1, {}, game::StageEditor::SceneName) {
        // The input state receives the shared pointer, while the fixture keeps a plain one for
        // queueing events. That pointer is good only as long as the input state holds on to the
        // source.
        auto source = std::make_shared<QueuedInput>();
        input = source.get();
        if (drawn) {
            // The UI system is already there once the screen exists, so input is added after it
            // here. The other branch adds input first and the UI after it.
            screen = std::make_unique<ScreenPicture>(f.world);
            game::StageEditorScene::InstallPointerPicker(*f.world.GetSystem<engine::UiSystem>(), f.world);
            f.world.AddSystem<engine::InputSystem>(f.world).State().SetSource(source);
        } else {
            f.world.AddSystem<engine::InputSystem>(f.world).State().SetSource(source);
            game::StageEditorScene::InstallPointerPicker(f.world.AddSystem<engine::UiSystem>(f.world), f.world);
        }
        // Runs one frame before a test sends its first event.
        f.world.Frame();
    }

    // Looked up on each call and dereferenced without a check, so it may be used only while the
    // editor's scene is loaded, not after a play-test has started.
    game::StageEditor& Editor() const { return *f.world.FindObjectOfType<game::StageEditor>(); }
    engine::Camera& Camera() const { return *engine::Camera::Main(f.world); }
    // The result holds for the camera as it is now. After a zoom or pan the same world point lies
    // elsewhere on the screen and has to be converted again.
    Vector2 Screen(Vector2 world) const {
        const Vector3 at = Camera().WorldToScreenPoint({world.x, world.y, 0.0f});
        return {at.x, at.y};
    }
    void Frame(std::vector<InputEvent> events) {
        input->queued = std::move(events);
        f.world.Frame();
    }
    // Press and release go into separate frames, so each is sampled on its own. Inside the fixture
    // Key(...) calls this method, while Key::Escape still names the enum, because a name before ::
    // is looked up as a type or namespace.
    void Key(engine::Key key) {
        Frame({InputEvent::KeyChange(InputEvent::Type::KeyDown, key)});
        Frame({InputEvent::KeyChange(InputEvent::Type::KeyUp, key)});
    }
    // Places an enemy without a click: the dropdown picks the kind, the pointer moves to the spot,
    // and Escape drops the enemy there. The cast requires the dropdown's options to be in the
    // order of the enum.
    void PlaceAt(EnemyType kind, Vector2 world) {
        Editor().enemyDropdown->SetValue(static_cast<int>(kind));
        Frame({InputEvent::Move(Screen(world))});
        Key(Key::Escape);
    }
    void ClickAt(Vector2 world) {
        const Vector2 screen = Screen(world);
        Frame({InputEvent::Button(InputEvent::Type::ButtonDown, engine::PointerButton::Left, screen)});
        Frame({InputEvent::Button(InputEvent::Type::ButtonUp, engine::PointerButton::Left, screen)});
    }
    // Moves in four equal steps, one per frame, so the editor sees a travelling pointer and not a
    // jump. From x -1 to -1.5 the steps are -1.125, -1.25, -1.375 and -1.5.
    void DragFromTo(Vector2 from, Vector2 to) {
        Frame({InputEvent::Button(InputEvent::Type::ButtonDown, engine::PointerButton::Left, Screen(from))});
        for (int step = 1; step <= 4; ++step) {
            Frame({InputEvent::Move(Screen(from + (to - from) * (step / 4.0f)))});
        }
        Frame({InputEvent::Button(InputEvent::Type::ButtonUp, engine::PointerButton::Left, Screen(to))});
    }
    void Name(const char* name) const { Editor().fileNameField->SetText(name); }

    struct Placed {
        EnemyType kind;
        Vector2 at;
    };
    std::vector<Placed> Layout() const {
        std::vector<Placed> placed;
        for (engine::SceneObject* enemy : Editor().PlacedEnemies()) {
            const Vector3 at = enemy->GetTransform().Position();
            EXPECT_EQ(at.z, 0.0f);
            std::string kind = enemy->Name();
            // Cuts the suffix, so "Banana_Editor" becomes "Banana". A name without the suffix
            // would make erase throw, since find then returns npos.
            kind.erase(kind.find("_Editor"));
            placed.push_back({KindNamed(kind), {at.x, at.y}});
        }
        return placed;
    }
    // Tries the values from 0 up to GoldApple, so a kind numbered after GoldApple would not be
    // found. An unknown name fails the test but still returns Apple, which lets the caller carry
    // on.
    static EnemyType KindNamed(const std::string& name) {
        for (int kind = 0; kind <= static_cast<int>(EnemyType::GoldApple); ++kind) {
            if (game::ToString(static_cast<EnemyType>(kind)) == name) {
                return static_cast<EnemyType>(kind);
            }
        }
        ADD_FAILURE() << name;
        return EnemyType::Apple;
    }
    std::filesystem::path StagesFolder() const { return f.assets.Path() / "Resources" / "Stages"; }

    // Declared first and therefore destroyed last, so the world is still there while the screen
    // that was built on it is torn down.
    IngameFixture f;
    QueuedInput* input = nullptr;
    std::unique_ptr<ScreenPicture> screen;
};

class StageEditorPicture : public StageEditorTest {
protected:
    StageEditorPicture() : StageEditorTest(true) {}
};

TEST_F(StageEditorTest, AStageBuiltSavedAndLoadedBackPlaysAtFiveUnitsHigher) {
    PlaceAt(EnemyType::Banana, {-1.0f, 1.0f});
    PlaceAt(EnemyType::Melon, {1.5f, -2.0f});
    PlaceAt(EnemyType::Coconut, {0.0f, -0.5f});
    // Selects the third enemy so that Delete takes away that one and leaves the first two in their
    // order.
    ClickAt({0.0f, -0.5f});
    ASSERT_NE(Editor().SelectedEnemy(), nullptr);
    Key(Key::Delete);
    // The drag counts from its first step at (-1.125, 1.25) to the end at (-1.5, 2), a travel of
    // (-0.375, 0.75). Added to the start (-1, 1) this gives (-1.375, 1.75), short of the pointer's
    // end point.
    DragFromTo({-1.0f, 1.0f}, {-1.5f, 2.0f});
    const std::vector<Placed> built = Layout();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0].kind, EnemyType::Banana);
    EXPECT_EQ(built[1].kind, EnemyType::Melon);
    // The drag carries the enemy by the pointer's travel since the drag began (its first step).
    EXPECT_NEAR(built[0].at.x, -1.375f, 0.02f) << "dragged";
    EXPECT_NEAR(built[0].at.y, 1.75f, 0.02f);

    Name("my_stage");
    Editor().saveButton->onClick.Invoke();
    std::ifstream file(StagesFolder() / "my_stage.json");
    std::stringstream text;
    text << file.rdbuf();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the file begins with this text.
    EXPECT_EQ(text.str().rfind("{\n    \"enemies\": [\n        {\n            \"enemyType\": 2,\n", 0), 0u);
    EXPECT_NE(text.str().find("\"position\": {\n                \"x\": "), std::string::npos);

    PlaceAt(EnemyType::GoldApple, {2.0f, 0.0f});  // not saved: the load takes it away
    Editor().loadButton->onClick.Invoke();
    const std::vector<Placed> loaded = Layout();
    ASSERT_EQ(loaded.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(loaded[i].kind, built[i].kind);
        EXPECT_EQ(loaded[i].at, built[i].at) << i;
    }

    // From here on the editor's scene is left, so the checks use the earlier copy of the layout
    // and the enemies of the running game. Enemies are compared by index, so they must spawn in
    // the order they were placed.
    Editor().StartGame();
    f.world.RunFrames(3);
    ASSERT_EQ(f.world.ActiveSceneName(), "03.Ingame");
    const std::vector<game::Enemy*> alive = f.Alive();
    ASSERT_EQ(alive.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        const Vector3 at = alive[i]->GetTransform().Position();
        // Spawned copies carry a different suffix from the placed ones: "Banana(Clone)" is cut to
        // "Banana" before the lookup.
        EXPECT_EQ(KindNamed(alive[i]->GetObject().Name().substr(0, alive[i]->GetObject().Name().find("(Clone)"))),
                  built[i].kind);
        EXPECT_NEAR(at.x, built[i].at.x, 1e-4f);
        EXPECT_NEAR(at.y, built[i].at.y + 5.0f, 0.2f) << "spawned 5 higher (and falling since)";
    }
    engine::Preferences& prefs = engine::FileServices::In(f.world).Prefs();
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt("EditorPlayMode", -1), 0);
    EXPECT_EQ(prefs.GetString("TestStageFile"), "my_stage");
}

TEST_F(StageEditorTest, FileNamesThatWouldLeaveTheStagesFolderAreRefused) {
    PlaceAt(EnemyType::Apple, {0.0f, 0.0f});
    // Counts the folder's entries, to be compared after all the refused names, so a file written
    // there under an unexpected name would be noticed too.
    const auto before = std::distance(std::filesystem::directory_iterator(StagesFolder()), {});
    for (const char* name : {"../escaped", "a/b", "a\\b", "..", "/tmp/stage"}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so that exactly three warnings mean one each from save, load and
        // start.
        f.log.Clear();
        Name(name);
        Editor().saveButton->onClick.Invoke();
        Editor().loadButton->onClick.Invoke();
        Editor().StartGame();
        EXPECT_EQ(f.log.Count(engine::LogLevel::Warning), 3);
        EXPECT_TRUE(f.log.Contains(engine::LogLevel::Warning, "must be a plain name"));
    }
    // Gives a pending scene change a frame to happen before the scene name is checked.
    f.world.Frame();
    EXPECT_EQ(f.world.ActiveSceneName(), game::StageEditor::SceneName) << "no play-test started";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(StagesFolder()), {}), before);
    // This is where "../escaped" would have ended up, one level above the stages folder.
    EXPECT_FALSE(std::filesystem::exists(f.assets.Path() / "Resources" / "escaped.json"));
    EXPECT_EQ(Editor().PlacedEnemies().size(), 1u);

    f.log.Clear();
    // An empty name has its own message, different from the one for names that are not plain.
    Name("");
    Editor().saveButton->onClick.Invoke();
    EXPECT_TRUE(f.log.Has(engine::LogLevel::Warning, "파일 이름을 입력하세요!"));
    Name("no_such_stage");
    Editor().loadButton->onClick.Invoke();
    EXPECT_TRUE(f.log.Has(engine::LogLevel::Warning, "해당 파일이 Resources/Stages 폴더에 없습니다: Stages/no_such_stage"));
    EXPECT_EQ(Editor().PlacedEnemies().size(), 1u) << "a failed load keeps the placed enemies";
}

TEST_F(StageEditorTest, SelectionTintsByThirteenTenthsAndGivesTheColourBack) {
    PlaceAt(EnemyType::Apple, {-1.0f, 0.0f});
    PlaceAt(EnemyType::Orange, {1.0f, 0.0f});
    auto* first = Editor().PlacedEnemies()[0]->GetComponent<engine::SpriteRenderer>();
    // The channels are all different, and green is at 1 so that the tint has to go past it: 1.0
    // becomes 1.3 and alpha 0.9 becomes 1.17. Multiplying alpha as well is part of what is
    // checked.
    first->color = engine::Color(0.5f, 1.0f, 0.2f, 0.9f);
    ClickAt({-1.0f, 0.0f});
    EXPECT_FLOAT_EQ(first->color.g, 1.3f) << "not clamped";
    EXPECT_FLOAT_EQ(first->color.a, 0.9f * 1.3f);
    // Selecting the other enemy has to give the first one its exact colour back.
    ClickAt({1.0f, 0.0f});
    EXPECT_FLOAT_EQ(first->color.g, 1.0f);
    EXPECT_FLOAT_EQ(first->color.a, 0.9f);
    ClickAt({0.0f, 3.0f});
    EXPECT_EQ(Editor().SelectedEnemy(), nullptr) << "a click on empty space clears the selection";
    for (engine::Key key : {Key::Delete, Key::Backspace, Key::Backquote}) {
        Key(key);
    }
    EXPECT_EQ(Editor().PlacedEnemies().size(), 2u) << "nothing selected, nothing deleted";
    // The first pass finds two enemies and removes the one at x 1 with Backspace; the second finds
    // one left and removes the one at x -1 with Backquote. The Delete key is covered by the save
    // and load test.
    for (engine::Key key : {Key::Backspace, Key::Backquote}) {
        ClickAt(Editor().PlacedEnemies().size() == 2 ? Vector2{1.0f, 0.0f} : Vector2{-1.0f, 0.0f});
        Key(key);
    }
    EXPECT_TRUE(Editor().PlacedEnemies().empty());
}

TEST_F(StageEditorTest, TheWheelZoomsWithinTwoToFiftyAndTheMiddleButtonPansAgainstTheDrag) {
    struct Case {
        float scroll;
        float expected;
    };
    const float start = Camera().orthographicSize;
    // The cases run one after another on the same camera. A turn of 0.005 is too small to change
    // anything, 1000 zooms in until it stops at 2, and -100000 zooms out from there until it stops
    // at 50, the size at which the pan below takes place.
    for (const Case& c : {Case{0.005f, start}, Case{1000.0f, 2.0f}, Case{-100000.0f, 50.0f}}) {
        Frame({InputEvent::WheelTurn({0.0f, c.scroll})});
        EXPECT_FLOAT_EQ(Camera().orthographicSize, c.expected) << c.scroll;
    }
    const Vector3 before = Camera().GetObject().GetTransform().Position();
    // The pointer moves 100 to the right at an unchanged height, so only the camera's x may
    // change.
    Frame({InputEvent::Button(InputEvent::Type::ButtonDown, engine::PointerButton::Middle, {200.0f, 400.0f})});
    Frame({InputEvent::Move({300.0f, 400.0f})});
    const Vector3 after = Camera().GetObject().GetTransform().Position();
    EXPECT_LT(after.x, before.x) << "dragging right moves the view left";
    EXPECT_FLOAT_EQ(after.y, before.y);
    EXPECT_EQ(after.z, before.z);
}

// The editor with a stage on it, one enemy selected. Written as stage-editor.png.
TEST_F(StageEditorPicture, TheEditorWithAStageOnIt) {
    const std::pair<EnemyType, Vector2> layout[] = {
        {EnemyType::Apple, {-1.8f, 0.5f}}, {EnemyType::WaterMelon, {0.0f, 1.5f}}, {EnemyType::Banana, {1.8f, 0.5f}},
        {EnemyType::Coconut, {-1.0f, -1.5f}}, {EnemyType::Melon, {1.0f, -1.5f}}, {EnemyType::GoldApple, {0.0f, -3.0f}}};
    for (const auto& [kind, at] : layout) {
        PlaceAt(kind, at);
    }
    // Selects the WaterMelon, which was placed at this spot, so the picture shows the selection
    // tint.
    ClickAt({0.0f, 1.5f});
    Name("Chapter1_Stage_new");
    // One more frame before saving, because the UI samples the pointer a frame late in the drawn
    // setup and the file name was only just set.
    f.world.Frame();
    ASSERT_TRUE(screen->Save("stage-editor.png"));
}

}  // namespace
