/*
 * Builds the stat upgrade page: the held gold, three rows of the same shape and a flash laid over
 * them. StatRow creates each row and returns its changing labels, which Build hands to the
 * StatsUpgrade component. Each row's button carries only its stat type, and the page object stands
 * outside the given root.
 */
#include "game/content/UpgradePage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/MenuWidgets.h"
#include "game/flow/FadeCurtain.h"
#include "game/menu/HoldUpgradeButton.h"
#include "game/menu/StatsUpgrade.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 kMiddle = MenuWidgets::Middle;
constexpr Vector2 kRowSize{1000.0f, 190.0f};

// Carries a row's changing labels from StatRow to Build; the scene's objects own the components,
// not this struct.
struct Row {
    engine::Text* level;
    engine::Text* value;
    engine::Text* cost;
};

SceneObject& Coin(SceneObject& parent, engine::SpriteCache& sprites, Vector2 position, float size) {
    return MenuWidgets::Picture(parent, "Coin", sprites, "GoldCoin.svg", position, {size, size});
}

// The box is 420 wide and placed by its middle, so the text starts 210 left of the position. At x
// = -260 that is -470, 30 units inside the left edge of a 1000-wide row.
engine::Text& LeftLabel(SceneObject& parent, const char* name, const char* text, Vector2 position, int fontSize) {
    engine::Text& label = MenuWidgets::Label(parent, name, text, kMiddle, position, {420.0f, 80.0f}, fontSize);
    label.alignment = engine::TextAnchor::MiddleLeft;
    return label;
}

// `y` is the row's middle. The rows sit at 170, -50 and -270, 220 apart, which leaves a gap of 30
// between rows 190 high.
Row StatRow(SceneObject& root, engine::SpriteCache& sprites, const char* name, const char* title, float y,
            const char* levelName, const char* valueName, const char* buttonName, const char* costName,
            HoldUpgradeButton::Type type) {
    SceneObject& row = MenuWidgets::Box(root, name, kMiddle, {0.0f, y}, kRowSize, engine::Color::FromBytes(44, 60, 88));
    // The row's background lets presses through; only the button box created below takes them.
    row.GetComponent<engine::Image>()->raycastTarget = false;
    LeftLabel(row, "Title", title, {-260.0f, 40.0f}, 50);
    Row labels{};
    labels.level = &LeftLabel(row, levelName, "Lv.1", {-260.0f, -40.0f}, 42);
    labels.level->color = engine::Color::FromBytes(255, 213, 79);
    labels.value = &MenuWidgets::Label(row, valueName, "", kMiddle, {60.0f, 0.0f}, {200.0f, 90.0f}, 60);

    SceneObject& button = MenuWidgets::Box(row, buttonName, kMiddle, {330.0f, 0.0f}, {300.0f, 150.0f},
                                           engine::Color::FromBytes(67, 160, 71));
    // The type is all that tells the three buttons apart, so it must match the stat whose labels
    // share the row.
    button.AddComponent<HoldUpgradeButton>()->type = type;
    Coin(button, sprites, {-90.0f, 0.0f}, 60.0f);
    labels.cost = &MenuWidgets::Label(button, costName, "", kMiddle, {35.0f, 0.0f}, {200.0f, 90.0f}, 52);
    return labels;
}

}  // namespace

StatsUpgrade& UpgradePage::Build(SceneObject& root, engine::SpriteCache& sprites) {
    // Outside the canvas, so the page's drags go on to the pager.
    auto* page = root.GetWorld().CreateObject("StatsUpgrade").AddComponent<StatsUpgrade>();
    SceneObject& gold = MenuWidgets::Rect(root, "HeldGold", kMiddle, {0.0f, 360.0f}, {600.0f, 110.0f});
    Coin(gold, sprites, {-160.0f, 0.0f}, 90.0f);
    engine::Text& held = MenuWidgets::Label(gold, "HeldGoldText", "0", kMiddle, {90.0f, 0.0f}, {360.0f, 110.0f}, 72);
    held.alignment = engine::TextAnchor::MiddleLeft;
    page->heldGoldText = &held;

    const Row attack = StatRow(root, sprites, "AttackRow", "Attack Power", 170.0f, "AttackLevelText", "AttackPowerText",
                               "AttackUpgradeButton", "AttackCostText", HoldUpgradeButton::Type::Attack);
    const Row crit = StatRow(root, sprites, "CriticalRow", "Critical Damage", -50.0f, "CriticalLevelText",
                             "CriticalPlusDamageText", "CritUpgradeButton", "CriticalCostText",
                             HoldUpgradeButton::Type::Crit);
    const Row swipe = StatRow(root, sprites, "SwipeRow", "Swipe Count", -270.0f, "SwipeLevelText", "SwipeCountText",
                              "SwipeUpgradeButton", "SwipeCostText", HoldUpgradeButton::Type::Swipe);
    // The page reaches its labels through these fields, not by object name. A mixed-up pair would
    // show one stat's numbers in another stat's row.
    page->attackLevelText = attack.level;
    page->attackPowerText = attack.value;
    page->attackCostText = attack.cost;
    page->criticalLevelText = crit.level;
    page->criticalPlusDamageText = crit.value;
    page->criticalCostText = crit.cost;
    page->swipeLevelText = swipe.level;
    page->swipeCountText = swipe.value;
    page->swipeCostText = swipe.cost;

    // A flash over the rows that fades each time it is replayed.
    SceneObject& flash = MenuWidgets::Box(root, "UpgradeEffect", kMiddle, {0.0f, -50.0f}, {1000.0f, 640.0f},
                                          engine::Color(1.0f, 0.85f, 0.3f, 0.35f));
    // The flash lies over the buttons and would swallow their presses while it shows. It is 640
    // high around -50, from 270 down to -370, which just covers the rows from 265 to -365.
    flash.GetComponent<engine::Image>()->raycastTarget = false;
    flash.AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    auto* fade = flash.AddComponent<FadeCurtain>();
    // These alphas drive the whole group, while the image's own colour is already at 0.35, so the
    // rows stay visible through the flash even at its start.
    fade->fromAlpha = 1.0f;
    fade->toAlpha = 0.0f;
    fade->duration = 0.35f;
    // Switched off once it is set up, so nothing flashes when the page first opens; the page holds
    // the object to replay it.
    flash.SetActive(false);
    page->ptc = &flash;
    return *page;
}

}  // namespace game
