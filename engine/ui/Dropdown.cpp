/*
 * Keeps a list of options with a chosen index, and builds the open list out of ordinary scene
 * objects. Show puts two objects under the root canvas: a clear full-size cover that closes the
 * list when clicked, and above it a panel with one button per option. Picking an item goes through
 * SetValue and then Hide. The two handles are the only record of the open state, and Hide empties
 * both.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

RectTransform& AddRect(SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect != nullptr ? *rect : *object.AddComponent<RectTransform>();
}

}  // namespace

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& added) {
    options.insert(options.end(), added.begin(), added.end());
    // The value stays as it is, but the first options added to an empty list make option 0 appear
    // in the caption.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    std::vector<DropdownOption> added;
    for (const std::string& text : texts) {
        added.push_back({text, nullptr});
    }
    AddOptions(added);
}

int Dropdown::Clamp(int candidate) const {
    // The empty case is handled apart because std::clamp needs a lower bound no greater than the
    // upper one, which would be -1 here.
    return options.empty() ? 0 : std::clamp(candidate, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int newValue) {
    const int clamped = Clamp(newValue);
    // The comparison uses the clamped value: with three options and value 2, asking for 9 gives 2
    // again and no listener is called.
    if (clamped == value) {
        return;
    }
    SetValueWithoutNotify(clamped);
    onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int newValue) {
    value = Clamp(newValue);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Indexing relies on the value being in range whenever there are options.
    const DropdownOption* shown = options.empty() ? nullptr : &options[static_cast<std::size_t>(value)];
    if (Text* caption = captionText.Get()) {
        caption->text = shown != nullptr ? shown->text : std::string();
    }
    if (Image* icon = captionImage.Get()) {
        icon->sprite = shown != nullptr ? shown->image : nullptr;
        icon->SetEnabled(icon->sprite != nullptr);
    }
}

bool Dropdown::IsExpanded() const { return static_cast<bool>(list); }

void Dropdown::Show() {
    Canvas* canvas = Canvas::RootOf(GetObject());
    const auto* own = GetComponent<RectTransform>();
    if (IsExpanded() || canvas == nullptr || own == nullptr) {
        return;
    }
    World& world = GetWorld();
    SceneObject& root = canvas->GetObject();
    // The click listeners hold a handle rather than a bare pointer and test it before use, as the
    // dropdown may be gone by then.
    const Handle<Dropdown> self(this);

    // Created before the panel, so as the earlier sibling it lies beneath it and catches only
    // clicks that miss the list.
    SceneObject& cover = world.CreateObject("Blocker", &root);
    AddRect(cover).StretchToParent();
    cover.AddComponent<Image>()->color = Color::Clear();
    cover.AddComponent<Button>()->onClick.AddListener([self] {
        if (self) {
            self->Hide();
        }
    });
    blocker = &cover;

    const Rect area = own->CanvasRect();
    SceneObject& panel = world.CreateObject("Dropdown List", &root);
    // The panel's top centre meets the control's bottom edge. Its anchor is the canvas centre,
    // hence the subtraction of half the size: on a 1080 × 1920 canvas, a control at x 100, y 800
    // and 300 wide gives (250, 800) - (540, 960) = (-290, -160).
    const Vector2 top{area.x + area.width * 0.5f, area.y};
    AddRect(panel).SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.0f}, top - canvas->Size() * 0.5f,
                             {area.width, itemHeight * static_cast<float>(options.size())});
    panel.AddComponent<Image>()->color = listColor;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        CreateItem(panel, i);
    }
    list = &panel;
}

SceneObject& Dropdown::CreateItem(SceneObject& panel, int index) {
    const DropdownOption& option = options[static_cast<std::size_t>(index)];
    SceneObject& item = GetWorld().CreateObject("Item " + std::to_string(index) + ": " + option.text, &panel);
    // Rows hang from the panel's top edge and span its width; at a height of 80, item 2 starts at
    // -160.
    AddRect(item).SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -itemHeight * static_cast<float>(index)},
                            {0.0f, itemHeight});
    auto* background = item.AddComponent<Image>();
    background->color = itemColor;
    auto* button = item.AddComponent<Button>();
    button->targetGraphic = background;
    const Handle<Dropdown> self(this);
    button->onClick.AddListener([self, index] {
        if (self) {
            self->SetValue(index);
            // Closes the list even when the current option is picked again and SetValue does
            // nothing.
            self->Hide();
        }
    });

    float textInset = itemHeight * 0.25f;
    if (option.image) {
        const float iconSize = itemHeight * 0.8f;
        SceneObject& iconObject = GetWorld().CreateObject("Item Image", &item);
        AddRect(iconObject).SetLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {textInset, 0.0f}, {iconSize, iconSize});
        auto* icon = iconObject.AddComponent<Image>();
        icon->sprite = option.image;
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        // At a height of 80 the label starts at 20 without an icon, and at 20 + 64 + 20 = 104 with
        // one.
        textInset += iconSize + itemHeight * 0.25f;
    }
    SceneObject& labelObject = GetWorld().CreateObject("Item Label", &item);
    // Narrowing by the inset and shifting by half of it moves only the left edge; the right one
    // stays at the item's edge.
    AddRect(labelObject).SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {textInset * 0.5f, 0.0f}, {-textInset, 0.0f});
    auto* label = labelObject.AddComponent<Text>();
    label->text = option.text;
    label->fontSize = itemFontSize;
    label->color = itemTextColor;
    label->alignment = TextAnchor::MiddleLeft;
    label->raycastTarget = false;
    return item;
}

// Resetting the handles makes IsExpanded false at once, though the objects last until the end of
// the frame. Does nothing when the list is closed.
void Dropdown::Hide() {
    for (Handle<SceneObject>* part : {&list, &blocker}) {
        if (SceneObject* object = part->Get()) {
            GetWorld().Destroy(*object);
        }
        part->Reset();
    }
}

unsigned Dropdown::PointerInterests() const { return Selectable::PointerInterests() | PointerInterest::Click; }

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the root canvas, not under this object, so it would stay open if not
    // closed here.
    Hide();
}

}  // namespace engine
