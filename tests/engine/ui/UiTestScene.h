#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/PointerEvent.h"
#include "engine/core/World.h"
#include "engine/input/IInputSource.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

/// Pointer events queued by the test and handed out at the next frame's sample.
class TestPointer : public IInputSource {
public:
    void Press(Vector2 at) { queued.push_back(InputEvent::Button(InputEvent::Type::ButtonDown, PointerButton::Left, at)); }
    void Move(Vector2 at) { queued.push_back(InputEvent::Move(at)); }
    void Release(Vector2 at) { queued.push_back(InputEvent::Button(InputEvent::Type::ButtonUp, PointerButton::Left, at)); }
    void Key(Key key) {
        queued.push_back(InputEvent::KeyChange(InputEvent::Type::KeyDown, key));
        queued.push_back(InputEvent::KeyChange(InputEvent::Type::KeyUp, key));
    }
    void Type(const std::string& utf8) { queued.push_back(InputEvent::Typed(utf8)); }
    void Poll(double /*realTime*/, std::vector<InputEvent>& events) override {
        events.insert(events.end(), queued.begin(), queued.end());
        queued.clear();
    }

private:
    std::vector<InputEvent> queued;
};

/// Writes down the pointer callbacks its object gets, as "name:callback".
class PointerLog : public Component {
public:
    explicit PointerLog(std::vector<std::string>& sink, bool passDrags = false) : lines(&sink), passDrags(passDrags) {}

    void OnPointerEnter(const PointerEvent&) override { Write("enter"); }
    void OnPointerExit(const PointerEvent&) override { Write("exit"); }
    void OnPointerDown(const PointerEvent&) override { Write("down"); }
    void OnPointerUp(const PointerEvent&) override { Write("up"); }
    void OnPointerClick(const PointerEvent&) override { Write("click"); }
    void OnBeginDrag(const PointerEvent& event) override {
        Write("beginDrag");
        event.passToParent = passDrags;
    }
    void OnDrag(const PointerEvent&) override { Write("drag"); }
    void OnEndDrag(const PointerEvent&) override { Write("endDrag"); }

private:
    void Write(const std::string& what) { lines->push_back(Name() + ":" + what); }

    std::vector<std::string>* lines;
    bool passDrags;
};

/// A world with input, the UI system and one canvas on the default 540 × 960 field, so one
/// canvas pixel is half a screen pixel and the canvas is 1080 × 1920.
class UiTestScene {
public:
    /// With `caches` false the world works everything out afresh each time.
    explicit UiTestScene(bool caches = true) : world(std::make_unique<SimulatedClock>(1.0 / 60.0)) {
        world.SetCachesEnabled(caches);
        world.AddSystem<InputSystem>(world).State().SetSource(pointer);
        ui = &world.AddSystem<UiSystem>(world);
        canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
    }

    SceneObject& Root() const { return canvas->GetObject(); }

    /// A child whose rectangle is `area`, given from the parent's bottom-left corner.
    SceneObject& Box(SceneObject& parent, const std::string& name, Rect area) {
        SceneObject& object = world.CreateObject(name, &parent);
        object.AddComponent<RectTransform>()->SetLayout({0, 0}, {0, 0}, {0, 0}, area.Min(), area.Size());
        return object;
    }
    /// A box with a plain image that catches the pointer.
    Image& Panel(SceneObject& parent, const std::string& name, Rect area, Color color = Color::White()) {
        Image* image = Box(parent, name, area).AddComponent<Image>();
        image->color = color;
        return *image;
    }

    Vector2 Screen(Vector2 canvasPoint) const { return canvas->CanvasToScreenPoint(canvasPoint); }

    void Click(Vector2 canvasPoint) {
        pointer->Move(Screen(canvasPoint));
        pointer->Press(Screen(canvasPoint));
        world.Frame();
        pointer->Release(Screen(canvasPoint));
        world.Frame();
    }
    /// Presses at `from`, moves to `to` in `steps` frames, releases there.
    void Drag(Vector2 from, Vector2 to, int steps = 6) {
        pointer->Move(Screen(from));
        pointer->Press(Screen(from));
        world.Frame();
        for (int i = 1; i <= steps; ++i) {
            pointer->Move(Screen(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
            world.Frame();
        }
        pointer->Release(Screen(to));
        world.Frame();
    }

    World world;
    std::shared_ptr<TestPointer> pointer = std::make_shared<TestPointer>();
    UiSystem* ui = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::test
