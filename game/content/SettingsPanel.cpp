/*
 * Builds the settings object with a canvas of its own and, beneath it, a dimming panel, a window,
 * a title, two labelled switches and a close button. Build fills the Setting component's fields
 * with the panel and the two toggles, so the component can reach what was built here. Switch makes
 * one row of the window and hands back its toggle for that purpose.
 */
#include "game/content/SettingsPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/MenuWidgets.h"
#include "game/services/Setting.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;

constexpr engine::Vector2 kMiddle{0.5f, 0.5f};
// Over the scenes' own canvases, which keep the default order 0.
constexpr int kSettingsCanvasOrder = 50;

const Color kWindow = Color(0.09f, 0.11f, 0.17f, 0.97f);
const Color kSwitchOff = Color::FromBytes(84, 92, 110);
const Color kSwitchOn = Color::FromBytes(76, 175, 80);
const Color kClose = Color::FromBytes(96, 125, 139);

// One labelled switch of the panel, shown on: green while on, grey while off.
engine::Toggle& Switch(SceneObject& window, const char* name, const char* caption, float y) {
    // The label is named after its switch, as in "ShakeToggleLabel"; the temporary string lives
    // until the call has returned.
    MenuWidgets::Label(window, (std::string(name) + "Label").c_str(), caption, kMiddle, {-130.0f, y}, {460.0f, 90.0f},
                       52);
    SceneObject& box = MenuWidgets::Box(window, name, kMiddle, {230.0f, y}, {150.0f, 90.0f}, kSwitchOff);
    SceneObject& mark = MenuWidgets::Box(box, "Checkmark", kMiddle, {}, {120.0f, 64.0f}, kSwitchOn);
    // The mark lies over the box that carries the toggle, so it has to let presses through to that
    // box.
    mark.GetComponent<engine::Image>()->raycastTarget = false;
    auto* toggle = box.AddComponent<engine::Toggle>();
    toggle->graphic = mark.GetComponent<engine::Image>();
    // Sets the starting state without calling change listeners.
    toggle->SetIsOnWithoutNotify(true);
    return *toggle;
}

}  // namespace

Setting& SettingsPanel::Build(engine::World& world) {
    SceneObject& holder = world.CreateObject("Setting");
    holder.AddComponent<engine::Canvas>()->sortingOrder = kSettingsCanvasOrder;
    // The panel is the settings object's child, so it is kept across scene loads with it.
    SceneObject& panel = MenuWidgets::Box(holder, "SettingPanel", kMiddle, {}, {0.0f, 0.0f}, Color(0.0f, 0.0f, 0.0f, 0.6f));
    panel.GetComponent<engine::RectTransform>()->StretchToParent();
    SceneObject& window = MenuWidgets::Box(panel, "SettingWindow", kMiddle, {}, {860.0f, 760.0f}, kWindow);
    MenuWidgets::Label(window, "Title", "SETTINGS", kMiddle, {0.0f, 270.0f}, {700.0f, 110.0f}, 70);
    auto* settings = holder.AddComponent<Setting>();
    settings->settigPanel = &panel;
    settings->shakeToggle = &Switch(window, "ShakeToggle", "Camera Shake", 90.0f);
    settings->hapticToggle = &Switch(window, "HapticToggle", "Vibration", -60.0f);
    // These two flags must agree with the toggles, which Switch has just set to on.
    settings->isShake = true;
    settings->isHaptic = true;
    const engine::Handle<Setting> self = settings;
    MenuWidgets::Button(window, "CloseButton", "CLOSE", kMiddle, {0.0f, -260.0f}, {420.0f, 120.0f}, kClose, [self] {
        self->SettingPanel(false);
    });
    // Hides the panel and not the holder, so the Setting component stays on an active object.
    panel.SetActive(false);
    return *settings;
}

}  // namespace game
