#include "game/content/TitleScene.h"

#include "engine/core/World.h"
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

constexpr engine::Vector2 kMiddle{0.5f, 0.5f};

void Build(engine::World& world) {
    BootScene::BuildStartServices(world);
    engine::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& background = MenuWidgets::Stretched(canvas, "Background");
    background.AddComponent<engine::Image>()->color = engine::Color::FromBytes(27, 38, 59);
    MenuWidgets::Box(canvas, "Moon", kMiddle, {0.0f, 420.0f}, {360.0f, 360.0f}, engine::Color::FromBytes(255, 214, 102));
    MenuWidgets::Label(canvas, "GameName", "SLASHFALL", kMiddle, {0.0f, 80.0f}, {1000.0f, 200.0f}, 150);
    MenuWidgets::Label(canvas, "Tagline", "Slash the falling fruit", kMiddle, {0.0f, -60.0f}, {1000.0f, 80.0f}, 48);

    auto* title = world.CreateObject("Title").AddComponent<Title>();
    engine::Handle<Title> start = title;
    engine::SceneObject& button = MenuWidgets::Button(canvas, "StartButton", "TOUCH TO START", kMiddle,
                                                      {0.0f, -560.0f}, {1080.0f, 1920.0f}, engine::Color::Clear(),
                                                      [start] { start->TitleGameStart(); });
    button.GetComponent<engine::RectTransform>()->StretchToParent();
    engine::Text& caption = *button.FindDescendant("Text")->GetComponent<engine::Text>();
    caption.GetComponent<engine::RectTransform>()->SetLayout(kMiddle, kMiddle, kMiddle, {0.0f, -560.0f},
                                                             {1000.0f, 100.0f});
    caption.fontSize = 56;

    Fade& fade = MenuWidgets::SceneFade(world, canvas);
    title->fade = &fade;
}

}  // namespace

void TitleScene::Register(engine::World& world) { world.RegisterScene(Name, Build); }

}  // namespace game
