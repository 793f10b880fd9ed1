/*
 * Assembles UI objects for the title and menu scenes out of a few layered helpers. Rect and
 * Stretched create the child and its RectTransform; Box, Picture, Label and Curtain add their
 * visuals on top of those, and Button combines a Box with a Label. SceneFade makes two Curtains
 * and hands them to a Fade component on an object of its own. Nothing is cached here: each call
 * makes new objects, so calling twice with one name gives two children.
 */
#include "game/content/MenuWidgets.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "game/flow/Fade.h"
#include "game/flow/FadeCurtain.h"

namespace game {
namespace {

// FadeIn is the darkening curtain, so this is how long the screen takes to go black; the shorter
// time below is for the lift from black.
constexpr float kFadeInSeconds = 1.2f;
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

engine::SceneObject& MenuWidgets::Rect(engine::SceneObject& parent, const char* name, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size) {
    engine::SceneObject& object = parent.CreateChild(name);
    // The anchor serves as both anchor corners and as the pivot, so the size stays fixed while the
    // parent resizes. With Top and position {0, -230}, the object's upper edge sits 230 pixels
    // below the parent's.
    object.AddComponent<engine::RectTransform>()->SetLayout(anchor, anchor, anchor, position, size);
    return object;
}

engine::SceneObject& MenuWidgets::Stretched(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& object = parent.CreateChild(name);
    object.AddComponent<engine::RectTransform>()->StretchToParent();
    return object;
}

engine::SceneObject& MenuWidgets::Box(engine::SceneObject& parent, const char* name, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::SceneObject& object = Rect(parent, name, anchor, position, size);
    object.AddComponent<engine::Image>()->color = color;
    return object;
}

engine::SceneObject& MenuWidgets::Picture(engine::SceneObject& parent, const char* name, engine::SpriteCache& sprites,
                                          const char* file, engine::Vector2 position, engine::Vector2 size) {
    engine::SceneObject& object = Rect(parent, name, Middle, position, size);
    auto* image = object.AddComponent<engine::Image>();
    image->sprite = sprites.Load(file);
    image->preserveAspect = true;
    // An Image that takes the pointer would swallow presses meant for a control beneath the
    // picture.
    image->raycastTarget = false;
    return object;
}

engine::Text& MenuWidgets::Label(engine::SceneObject& parent, const char* name, std::string text,
                                 engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                 int fontSize) {
    auto* label = Rect(parent, name, anchor, position, size).AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::White();
    label->raycastTarget = false;
    return *label;
}

engine::SceneObject& MenuWidgets::Button(engine::SceneObject& parent, const char* name, const char* caption,
                                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                         engine::Color color, std::function<void()> onClick) {
    engine::SceneObject& button = Box(parent, name, anchor, position, size, color);
    auto* control = button.AddComponent<engine::Button>();
    // An empty function is not registered, so a button without an action still shows and can be
    // wired later through its component.
    if (onClick) {
        control->onClick.AddListener(std::move(onClick));
    }
    // The caption fills the button's own size and its font is 40% of the height, cut to a whole
    // number: a height of 96 gives 38. It must not be null, since it is turned into a std::string.
    Label(button, "Text", caption, {0.5f, 0.5f}, {}, size, static_cast<int>(size.y * 0.4f));
    return button;
}

engine::SceneObject& MenuWidgets::Curtain(engine::SceneObject& canvas, const char* name, float fromAlpha,
                                          float toAlpha, float seconds) {
    engine::SceneObject& curtain = Stretched(canvas, name);
    curtain.AddComponent<engine::Image>()->color = engine::Color::Black();
    auto* group = curtain.AddComponent<engine::CanvasGroup>();
    group->alpha = fromAlpha;
    // From 0 to 1 this is true, so presses are held off while the scene darkens; from 1 to 0 it is
    // false, so the opening scene answers at once. Equal alphas do not block either.
    group->blocksRaycasts = toAlpha > fromAlpha;
    auto* fade = curtain.AddComponent<FadeCurtain>();
    fade->fromAlpha = fromAlpha;
    fade->toAlpha = toAlpha;
    fade->duration = seconds;
    curtain.SetActive(false);
    return curtain;
}

Fade& MenuWidgets::SceneFade(engine::World& world, engine::SceneObject& canvas) {
    engine::SceneObject& fadeIn = Curtain(canvas, "FadeIn", 0.0f, 1.0f, kFadeInSeconds);
    engine::SceneObject& fadeOut = Curtain(canvas, "FadeOut", 1.0f, 0.0f, kFadeOutSeconds);
    // The component lives outside the curtains because they start inactive and are switched on and
    // off; it has to stay active itself.
    auto* fade = world.CreateObject("Fade").AddComponent<Fade>();
    fade->fadeIn = &fadeIn;
    fade->fadeOut = &fadeOut;
    return *fade;
}

}  // namespace game
