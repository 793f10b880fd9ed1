/*
 * Drives a slider, a toggle, a dropdown and a text field through pointer, keys and direct calls,
 * and checks their values, what they show and whom they notify. Listeners append what they hear to
 * vectors, so a missing, doubled or unwanted notification shows up when a vector is compared.
 * Direct setters are checked at once, while typed input needs a frame before it is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Utf16.h"

namespace engine {
namespace {

using test::UiTestScene;

// Gives one dropdown option a real sprite; the test cares only that it is there, not what it looks
// like.
const char* const SquareSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8' fill='#ffffff'/></svg>";

// A slider 800 canvas pixels wide at (100, 500), its fill inside a fill area of the same size.
struct SliderScene {
    UiTestScene scene;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> heard;

    SliderScene() {
        SceneObject& object = scene.Panel(scene.Root(), "Slider", {100, 500, 800, 60}).GetObject();
        SceneObject& area = scene.Box(object, "Fill Area", {0, 0, 800, 60});
        fill = scene.Panel(area, "Fill", {0, 0, 800, 60}).GetObject().GetComponent<RectTransform>();
        // Both x anchors start at the left edge with no added size, so the fill is as tall as its
        // area and has no width. The slider widens it by moving the right anchor: at value 0.75,
        // AnchorMax().x is 0.75.
        fill->SetLayout({0, 0}, {0, 1}, {0, 0}, {}, {});
        slider = object.AddComponent<Slider>();
        slider->fillRect = fill;
    }
    // Kept out of the constructor so that a test can set a value before anyone listens. The
    // listener holds this, so the scene must not be copied or moved afterwards.
    void Listen() {
        slider->onValueChanged.AddListener([this](float value) { heard.push_back(value); });
    }
};

TEST(SliderTest, ASetBeforeSubscribingCallsNobodyAndEveryLaterChangeCallsOnce) {
    SliderScene s;
    s.slider->SetValue(0.3f);
    s.Listen();
    // Gives a late notification of the earlier set the chance to appear before the vector is
    // checked.
    s.scene.world.RunFrames(3);
    EXPECT_TRUE(s.heard.empty());

    // Setting the value it already has is no change and calls nobody; the next line does change
    // it, but silently.
    s.slider->SetValue(0.3f);
    s.slider->SetValueWithoutNotify(0.6f);
    EXPECT_TRUE(s.heard.empty());
    EXPECT_FLOAT_EQ(s.slider->Value(), 0.6f);

    s.slider->SetValue(0.9f);
    EXPECT_EQ(s.heard, std::vector<float>{0.9f});
}

TEST(SliderTest, ValuesAreClampedToTheRangeAndRoundedForWholeNumbers) {
    struct Case {
        bool whole;
        float set;
        float expected;
    };
    // The range is 2 to 10. With whole numbers 5.6 becomes 6 and 5.4 becomes 5, while -3 and 42
    // stop at the ends, 2 and 10. Without them 5.6 is kept as it is and 11 is still cut to 10.
    const Case cases[] = {{true, 5.6f, 6}, {true, 5.4f, 5}, {true, -3, 2}, {true, 42, 10}, {false, 5.6f, 5.6f}, {false, 11, 10}};
    for (const Case& c : cases) {
        SliderScene s;
        s.slider->minValue = 2;
        s.slider->maxValue = 10;
        s.slider->wholeNumbers = c.whole;
        s.slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(s.slider->Value(), c.expected) << "whole " << c.whole << ", set " << c.set;
    }
}

TEST(SliderTest, ThePointerSetsTheValueAlongTheTrackAndTheFillFollows) {
    SliderScene s;
    s.Listen();
    // The track runs from x 100 to 900, so the press at 300 gives (300 - 100) / 800 = 0.25 and the
    // release at 700 gives 600 / 800 = 0.75. The first value heard must come from the press
    // itself.
    s.scene.Drag({300, 530}, {700, 530}, 2);
    ASSERT_FALSE(s.heard.empty());
    EXPECT_NEAR(s.heard.front(), 0.25f, 1e-3f);
    EXPECT_NEAR(s.slider->Value(), 0.75f, 1e-3f);
    EXPECT_NEAR(s.fill->AnchorMax().x, 0.75f, 1e-3f);

    s.slider->interactable = false;
    // On a working slider this click would give (200 - 100) / 800 = 0.125, so an unchanged 0.75
    // shows that it was ignored.
    s.scene.Click({200, 530});
    EXPECT_NEAR(s.slider->Value(), 0.75f, 1e-3f);
}

TEST(ToggleTest, AClickFlipsItAndItsMarkShowsTheState) {
    UiTestScene scene;
    SceneObject& object = scene.Panel(scene.Root(), "Toggle", {100, 100, 100, 100}).GetObject();
    Image& mark = scene.Panel(object, "Checkmark", {10, 10, 80, 80});
    auto* toggle = object.AddComponent<Toggle>();
    toggle->graphic = &mark;
    // Fixes the starting state at off before anyone listens, so the first click must turn it on.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    scene.Click({150, 150});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark.IsEnabled());
    scene.Click({150, 150});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(mark.IsEnabled());
    // It is already off after the second click, so this adds no third entry to what was heard.
    toggle->SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// A dropdown 400 × 80 at (300, 1200) with a caption label and icon.
struct DropdownScene {
    UiTestScene scene;
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    Image* icon = nullptr;
    std::vector<int> heard;

    // The listener is there before any option is, so filling or clearing the options would be
    // heard too if it notified anyone.
    DropdownScene() {
        SceneObject& object = scene.Panel(scene.Root(), "Dropdown", {300, 1200, 400, 80}).GetObject();
        caption = scene.Box(object, "Label", {80, 0, 320, 80}).AddComponent<Text>();
        icon = scene.Panel(object, "Icon", {0, 0, 80, 80}).GetObject().GetComponent<Image>();
        dropdown = object.AddComponent<Dropdown>();
        dropdown->captionText = caption;
        dropdown->captionImage = icon;
        dropdown->onValueChanged.AddListener([this](int value) { heard.push_back(value); });
    }
    Vector2 ItemCentre(const std::string& name) {
        SceneObject* item = scene.world.FindObject(name);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A missing item is therefore recorded as a failure and the origin returned, so the null
        // pointer is never followed.
        EXPECT_NE(item, nullptr) << name;
        return item != nullptr ? item->GetComponent<RectTransform>()->CanvasRect().Center() : Vector2{};
    }
};

TEST(DropdownTest, PickingFromTheOpenedListSetsTheValueAndClosesIt) {
    DropdownScene d;
    const auto apple = Sprite::FromSvgText(SquareSvg);
    d.dropdown->ClearOptions();
    // The value is 0, so the caption shows the first option. Only Apple has a sprite: the icon is
    // enabled for it and must be disabled once Banana is picked.
    d.dropdown->AddOptions({{"Apple", apple}, {"WaterMelon", nullptr}, {"Banana", nullptr}});
    EXPECT_EQ(d.caption->text, "Apple");
    EXPECT_TRUE(d.icon->IsEnabled());

    d.scene.Click({500, 1240});
    ASSERT_TRUE(d.dropdown->IsExpanded());
    // The list hangs below the control, one item per option.
    const Vector2 banana = d.ItemCentre("Item 2: Banana");
    EXPECT_NEAR(banana.x, 500, 1e-3f);
    // y grows upwards and the control's lower edge is at 1200. Item centres lie 0.5, 1.5 and 2.5
    // item heights below it, and Banana, at index 2, is the third.
    EXPECT_NEAR(banana.y, 1200 - 2.5f * d.dropdown->itemHeight, 1e-3f);

    d.scene.Click(banana);
    EXPECT_EQ(d.heard, std::vector<int>{2});
    EXPECT_EQ(d.caption->text, "Banana");
    EXPECT_FALSE(d.icon->IsEnabled());
    EXPECT_FALSE(d.dropdown->IsExpanded());
    EXPECT_EQ(d.scene.world.FindObject("Dropdown List"), nullptr);

    // A click beside the list only closes it.
    d.scene.Click({500, 1240});
    d.scene.Click({100, 1800});
    EXPECT_FALSE(d.dropdown->IsExpanded());
    EXPECT_EQ(d.heard, std::vector<int>{2});

    // With three options the last index is 2, so 7 is cut to 2. That is the current value, so
    // nobody is called.
    d.dropdown->SetValue(7);
    EXPECT_EQ(d.dropdown->Value(), 2);
    // Clearing takes the value from 2 to 0 and empties the caption, yet the listener hears
    // nothing.
    d.dropdown->ClearOptions();
    EXPECT_EQ(d.dropdown->Value(), 0);
    EXPECT_EQ(d.caption->text, "");
    EXPECT_EQ(d.heard, std::vector<int>{2});
}

// A name field 600 × 100 at (200, 800) with its label and placeholder.
struct FieldScene {
    UiTestScene scene;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    std::vector<std::string> submits;

    FieldScene() {
        SceneObject& object = scene.Panel(scene.Root(), "NameField", {200, 800, 600, 100}).GetObject();
        label = scene.Box(object, "Text", {0, 0, 600, 100}).AddComponent<Text>();
        hint = scene.Box(object, "Placeholder", {0, 0, 600, 100}).AddComponent<Text>();
        hint->text = "닉네임";
        field = object.AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = hint;
        // Counted in UTF-16 units, not in bytes or visible characters.
        field->characterLimit = 12;
        field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
        field->onSubmit.AddListener([this](const std::string& text) { submits.push_back(text); });
    }
};

TEST(InputFieldTest, TypedTextIsCutToTheLimitInUtf16UnitsAtWholeCharacters) {
    FieldScene f;
    // The field has no focus yet, so this text must be lost and not saved up for when it gains
    // focus.
    f.scene.pointer->Type("ignored");
    f.scene.world.Frame();
    EXPECT_EQ(f.field->GetText(), "");

    f.scene.Click({500, 850});
    ASSERT_TRUE(f.field->IsFocused());
    f.scene.pointer->Type("닌자");
    f.scene.world.Frame();
    // The two Korean letters take one unit each and every emoji takes two, so all six would make 2
    // + 12 = 14. Five make exactly 12, and the sixth is dropped whole.
    f.scene.pointer->Type("😀😀😀😀😀😀");
    f.scene.world.Frame();
    EXPECT_EQ(f.field->GetText(), "닌자😀😀😀😀😀");
    EXPECT_EQ(Utf16::Length(f.field->GetText()), 12);
    // The label and the placeholder are read only after another frame, while the field's own text
    // was already right before it.
    f.scene.world.Frame();
    EXPECT_EQ(f.label->text, f.field->GetText());
    EXPECT_FALSE(f.hint->IsEnabled());

    // One key press removes a whole emoji, which is two units, leaving 10.
    f.scene.pointer->Key(Key::Backspace);
    f.scene.world.Frame();
    EXPECT_EQ(f.field->GetText(), "닌자😀😀😀😀");
    EXPECT_EQ(f.changes, (std::vector<std::string>{"닌자", "닌자😀😀😀😀😀", "닌자😀😀😀😀"}));

    // A press anywhere else ends the edit.
    f.scene.Click({100, 100});
    EXPECT_FALSE(f.field->IsFocused());
    EXPECT_EQ(f.ends, std::vector<std::string>{"닌자😀😀😀😀"});
    EXPECT_TRUE(f.submits.empty());
}

TEST(InputFieldTest, ASubmitTellsTheSubmitThenTheEndListeners) {
    FieldScene f;
    f.field->SetTextWithoutNotify("  Ninja  ");
    EXPECT_TRUE(f.changes.empty());
    // Without focus there is no edit to submit, so no listener is called.
    f.field->Submit();
    EXPECT_TRUE(f.submits.empty());

    // Gives the field focus without a pointer, so the same call now reaches both kinds of listener
    // and ends the edit. The spaces around the name are passed on untrimmed.
    f.field->ActivateInputField();
    f.field->Submit();
    EXPECT_EQ(f.submits, std::vector<std::string>{"  Ninja  "});
    EXPECT_EQ(f.ends, std::vector<std::string>{"  Ninja  "});
    EXPECT_FALSE(f.field->IsFocused());

    // Empty text brings the placeholder back, which is checked after a frame has run.
    f.field->SetText("");
    f.scene.world.Frame();
    EXPECT_TRUE(f.hint->IsEnabled());
}

}  // namespace
}  // namespace engine
