#include "game/content/TutorialRig.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/MenuWidgets.h"
#include "game/flow/GuidePanel.h"
#include "game/flow/TutorialManager.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0.0f};
// Above the fruit and their markers.
constexpr int kFingerOrder = 30;
// The steps begin 1.5 s into the first stage: late enough that the mini apples have left the
// coconut's reach when they are asked for, early enough that the apple is still well above
// the ground when the last step lets everything fall. The first mini apple stands about here
// when its step begins, after the guide's clear message let it fall 1.5 s more.
constexpr float kStartDelay = 1.5f;
constexpr engine::Vector3 kFirstMiniApple{-1.2f, 1.5f, 0.0f};

const engine::Color kPanelColor = engine::Color::FromBytes(20, 30, 48, 235);
const engine::Color kArrowColor = engine::Color::FromBytes(96, 125, 139);
const engine::Color kOkayColor = engine::Color::FromBytes(67, 160, 71);

constexpr const char* kGuidePages[] = {
    "Swipe across the fruit to slash them.\nYour ninja dashes from cut to cut\nwhen you lift your finger.",
    "Never let a fruit reach the ground:\none that lands ends the run.",
    "Every hit fills the skill gauge.\nWhen it is full, tap the skill button\nto unleash your skill.",
};

SceneObject& Finger(engine::World& world, engine::SpriteCache& sprites, const char* name, engine::Vector3 at) {
    SceneObject& finger = world.CreateObject(name);
    finger.GetTransform().SetPosition(at);
    finger.GetTransform().SetLocalScale({0.7f, 0.7f, 1.0f});
    auto* look = finger.AddComponent<engine::SpriteRenderer>();
    look->sprite = sprites.Load("Finger.svg");
    look->sortingOrder = kFingerOrder;
    finger.SetActive(false);
    return finger;
}

// The paged help of the first step; it takes every press on it, so no swipe starts beneath.
SceneObject& Guide(SceneObject& panel, engine::Handle<TutorialManager> tutorial) {
    SceneObject& guide = MenuWidgets::Box(panel, "GuidePanel", kMiddle, {0.0f, 120.0f}, {900.0f, 760.0f}, kPanelColor);
    MenuWidgets::Label(guide, "Title", "HOW TO PLAY", kMiddle, {0.0f, 290.0f}, {860.0f, 100.0f}, 64);
    auto* pager = guide.AddComponent<GuidePanel>();
    for (const char* text : kGuidePages) {
        SceneObject& page = MenuWidgets::Rect(guide, "Page", kMiddle, {0.0f, 40.0f}, {860.0f, 380.0f});
        MenuWidgets::Label(page, "Text", text, kMiddle, {}, {860.0f, 380.0f}, 46);
        pager->pages.emplace_back(&page);
    }
    pager->previousBtn =
        MenuWidgets::Button(guide, "PreviousButton", "<", kMiddle, {-330.0f, -270.0f}, {160.0f, 130.0f}, kArrowColor, {})
            .GetComponent<engine::Button>();
    pager->nextBtn =
        MenuWidgets::Button(guide, "NextButton", ">", kMiddle, {330.0f, -270.0f}, {160.0f, 130.0f}, kArrowColor, {})
            .GetComponent<engine::Button>();
    pager->okayBtn = MenuWidgets::Button(guide, "OkayButton", "OK", kMiddle, {0.0f, -270.0f}, {300.0f, 130.0f},
                                         kOkayColor, [tutorial] {
                                             if (tutorial) {
                                                 tutorial->CompleteCurrentStep();
                                             }
                                         })
                         .GetComponent<engine::Button>();
    guide.SetActive(false);
    return guide;
}

TutorialData Step(std::string message, std::string clearMessage, SceneObject* hint = nullptr) {
    TutorialData step;
    step.tutorialMessage = std::move(message);
    step.tutorialClearMessage = std::move(clearMessage);
    step.tutorialFinger = hint;
    return step;
}

}  // namespace

void TutorialRig::Build(engine::World& world, engine::SpriteCache& sprites, SceneObject& canvas) {
    auto* tutorial = world.CreateObject("TutorialManager").AddComponent<TutorialManager>();
    tutorial->tutorialStartDelay = kStartDelay;

    SceneObject& panel = MenuWidgets::Stretched(canvas, "TutorialPanel");
    SceneObject& dim = MenuWidgets::Stretched(panel, "TutorialDimd");
    auto* shade = dim.AddComponent<engine::Image>();
    shade->color = engine::Color(0.0f, 0.0f, 0.0f, 0.35f);
    shade->raycastTarget = false;
    SceneObject& box = MenuWidgets::Box(panel, "MessageBox", kBottom, {0.0f, 420.0f}, {980.0f, 260.0f}, kPanelColor);
    box.GetComponent<engine::Image>()->raycastTarget = false;
    engine::Text& text = MenuWidgets::Label(box, "MessageText", "", kMiddle, {}, {920.0f, 230.0f}, 50);
    SceneObject& guide = Guide(panel, tutorial);
    panel.SetActive(false);
    // Over the run's counters, under the pause button and every panel (the level-up's cards too).
    panel.GetTransform().SetSiblingIndex(canvas.FindDescendant("PauseButton")->GetTransform().GetSiblingIndex());

    tutorial->tutorialPanel = &panel;
    tutorial->tutorialDimd = &dim;
    tutorial->messageBox = &box;
    tutorial->messageBoxText = &text;
    tutorial->tutorialData = {
        Step("Welcome, ninja!\nRead the guide, then press OK.", "Let's begin!", &guide),
        Step("Swipe across the little apple\nto slice it!", "Nice cut!", &Finger(world, sprites, "Finger1", kFirstMiniApple)),
        Step("Now slice the other one!", "Great!", &Finger(world, sprites, "Finger2", {})),
        Step("Slash through the glowing mark\nfor a critical hit!", "Critical!"),
        Step("The coconut shields the fruit near it.\nBreak it, or tap the skill button!", "The shield is gone. Well done!"),
    };
}

}  // namespace game
