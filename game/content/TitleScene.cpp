/*
 * Registers a builder that lays out the title screen each time the scene is loaded: backdrop, game
 * name, start button and fade. Both Register overloads end in the same callback, which keeps the
 * sprite cache alive. A press on the button goes to the Title component, which holds the fade it
 * was given here.
 */
#include "game/content/TitleScene.h"

#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BootScene.h"
#include "game/content/MenuWidgets.h"
#include "game/flow/Fade.h"
#include "game/menu/Title.h"

namespace game {
namespace {

constexpr engine::Vector2 kMiddle = MenuWidgets::Middle;

void Build(engine::World& world, engine::SpriteCache& sprites) {
    BootScene::BuildStartServices(world);
    engine::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // Created first among the canvas's children, so the pictures and labels that follow lie over
    // it.
    engine::SceneObject& background = MenuWidgets::Stretched(canvas, "Background");
    background.AddComponent<engine::Image>()->color = engine::Color::FromBytes(27, 38, 59);
    // A ninja under a moon, mid-slash through falling fruit.
    MenuWidgets::Picture(canvas, "Moon", sprites, "TitleMoon.svg", {250.0f, 640.0f}, {280.0f, 280.0f});
    MenuWidgets::Picture(canvas, "Apple", sprites, "Apple.svg", {-300.0f, 560.0f}, {170.0f, 170.0f});
    MenuWidgets::Picture(canvas, "Banana", sprites, "Banana.svg", {-40.0f, 700.0f}, {190.0f, 190.0f});
    MenuWidgets::Picture(canvas, "Melon", sprites, "Melon.svg", {300.0f, 380.0f}, {210.0f, 210.0f});
    MenuWidgets::Picture(canvas, "Slash", sprites, "SwordWave.svg", {-60.0f, 520.0f}, {720.0f, 240.0f})
        .GetTransform()
        .SetLocalRotation(-18.0f);
    MenuWidgets::Picture(canvas, "Ninja", sprites, "Ninja.svg", {-60.0f, 330.0f}, {300.0f, 300.0f});
    MenuWidgets::Label(canvas, "GameName", "SLASHFALL", kMiddle, {0.0f, 80.0f}, {1000.0f, 200.0f}, 150);
    MenuWidgets::Label(canvas, "Tagline", "Slash the falling fruit", kMiddle, {0.0f, -60.0f}, {1000.0f, 80.0f}, 48);

    auto* title = world.CreateObject("Title").AddComponent<Title>();
    // The button's callback keeps a handle to the component, which sits on its own root object
    // outside the canvas.
    engine::Handle<Title> start = title;
    // The position and size passed here do not last: StretchToParent below makes the button fill
    // the canvas. Its clear colour lets the artwork show through.
    engine::SceneObject& button = MenuWidgets::Button(canvas, "StartButton", "TOUCH TO START", kMiddle,
                                                      {0.0f, -560.0f}, {1080.0f, 1920.0f}, engine::Color::Clear(),
                                                      [start] { start->TitleGameStart(); });
    button.GetComponent<engine::RectTransform>()->StretchToParent();
    // A caption centred in the stretched button would land between the game name at 80 and the
    // tagline at -60. It gets its own layout, 560 units below the middle.
    engine::Text& caption = *button.FindDescendant("Text")->GetComponent<engine::Text>();
    caption.GetComponent<engine::RectTransform>()->SetLayout(kMiddle, kMiddle, kMiddle, {0.0f, -560.0f},
                                                             {1000.0f, 100.0f});
    caption.fontSize = 56;

    Fade& fade = MenuWidgets::SceneFade(world, canvas);
    title->fade = &fade;
}

}  // namespace

void TitleScene::Register(engine::World& world) {
    // The sprite folder comes from this world's file services, so those must be in place before
    // the scene is registered.
    Register(world, std::make_shared<engine::SpriteCache>(engine::FileServices::In(world).Assets().SpritesFolder().string()));
}

void TitleScene::Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites) {
    // The pointer is captured by value, so the cache lives as long as the registration and later
    // loads of the scene reuse it.
    world.RegisterScene(Name, [sprites](engine::World& target) { Build(target, *sprites); });
}

}  // namespace game
