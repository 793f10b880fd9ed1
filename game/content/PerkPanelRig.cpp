/*
 * Builds the perk interface of a run and hands it to the PerkManager. RegisterTemplates stores the
 * recipes for a card and a badge, which the world runs when one is made; Build creates the fixed
 * parts, namely the badge row, the dimmer and the panel with its card row. The two halves meet
 * through the template names that Build writes into the manager, so the templates must be
 * registered before the first card or badge is made. Cards and badges start blank, with their
 * children's names as the link to the code that fills them.
 */
#include "game/content/PerkPanelRig.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Highlight.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/AcquiredAugments.h"
#include "game/combat/Perk.h"
#include "game/combat/PerkManager.h"
#include "game/content/MenuWidgets.h"
#include "game/content/PerkCatalogue.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kCardSize{320.0f, 620.0f};
constexpr Vector2 kBadgeSize{110.0f, 110.0f};
const Color kInk = Color::FromBytes(38, 50, 56);
const Color kSoftInk = Color::FromBytes(84, 110, 122);

// Shares its name with engine::Text, so inside this namespace the type is written in full. The
// label starts empty.
engine::Text& Text(SceneObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size, int fontSize,
                   Color color) {
    engine::Text& label = MenuWidgets::Label(parent, name, "", anchor, position, size, fontSize);
    label.color = color;
    return label;
}

// A null sprite is allowed: the card's and the badge's icons start that way and get their picture
// once the perk is known.
engine::Image& Picture(SceneObject& object, std::shared_ptr<const engine::Sprite> sprite, bool catchesPointer) {
    auto* image = object.AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = catchesPointer;
    return *image;
}

// The catalogue's frame lets the pointer through; here it must catch it, since a card is pressed
// and a badge is held down by its frame.
engine::Image& Frame(SceneObject& object, const std::shared_ptr<engine::SpriteCache>& sprites) {
    engine::Image& frame = PerkCatalogue::Frame(object, *sprites);
    frame.raycastTarget = true;
    return frame;
}

void BuildCard(SceneObject& root, const std::shared_ptr<engine::SpriteCache>& sprites) {
    root.AddComponent<engine::RectTransform>()->SetLayout(kMiddle, kMiddle, kMiddle, {}, kCardSize);
    // The glows sit behind the frame and show past its edge.
    for (const char* grade : {"Rare", "Legendary", "Mythic"}) {
        // Sharing the card's centre, the glow measures 364 by 664 against 320 by 620, so 22 pixels
        // show on each side.
        SceneObject& glow = MenuWidgets::Rect(root, grade, kMiddle, {}, kCardSize + Vector2{44.0f, 44.0f});
        Picture(glow, sprites->Load(std::string("PerkGlow") + grade + ".svg"), false);
        // All three start hidden and each bears its grade's name, so a card can show the one that
        // fits; a Normal card has no glow.
        glow.SetActive(false);
    }
    SceneObject& select = MenuWidgets::Stretched(root, "SelectButton");
    engine::Image& frame = Frame(select, sprites);
    auto* button = select.AddComponent<engine::Button>();
    button->targetGraphic = &frame;
    // The Perk sits on the card's root while the highlight it drives sits on the frame, the object
    // that catches the pointer.
    auto* hover = root.AddComponent<Perk>();
    hover->uiEffect = select.AddComponent<engine::Highlight>();

    Text(root, "GradeText", kTop, {0.0f, -34.0f}, {280.0f, 50.0f}, 32, kInk);
    SceneObject& icon = MenuWidgets::Rect(root, "Icon", kTop, {0.0f, -96.0f}, {190.0f, 190.0f});
    Picture(icon, nullptr, false);
    Text(root, "NameText", kTop, {0.0f, -300.0f}, {290.0f, 70.0f}, 40, kInk);
    engine::Text& description = Text(root, "DescriptionText", kTop, {0.0f, -385.0f}, {270.0f, 200.0f}, 28, kSoftInk);
    description.alignment = engine::TextAnchor::UpperCenter;
}

void BuildBadge(SceneObject& root, const std::shared_ptr<engine::SpriteCache>& sprites) {
    root.AddComponent<engine::RectTransform>()->SetLayout(kTopLeft, kTopLeft, kTopLeft, {}, kBadgeSize);
    Frame(MenuWidgets::Stretched(root, "Frame"), sprites);
    // 92 pixels wide in a badge of 110, which leaves a border of 9 on each side for the grade
    // frame. The name is lower-case here but "Icon" on the card, so the two are not
    // interchangeable.
    Picture(MenuWidgets::Rect(root, "icon", kMiddle, {}, kBadgeSize - Vector2{18.0f, 18.0f}), nullptr, false);

    // Held down, the badge shows what it does, below the row.
    SceneObject& info = MenuWidgets::Box(root, "Info", kTopLeft, {0.0f, -kBadgeSize.y - 12.0f}, {520.0f, 230.0f},
                                         Color(0.05f, 0.07f, 0.1f, 0.92f));
    // The popup must not take the pointer from the badge being held or from whatever lies beneath
    // it.
    info.GetComponent<engine::Image>()->raycastTarget = false;
    Text(info, "NameText", kTopLeft, {20.0f, -14.0f}, {480.0f, 56.0f}, 38, Color::White()).alignment =
        engine::TextAnchor::MiddleLeft;
    Text(info, "GradeText", kTopLeft, {20.0f, -70.0f}, {480.0f, 40.0f}, 28, Color::White()).alignment =
        engine::TextAnchor::MiddleLeft;
    Text(info, "DescriptionText", kTopLeft, {20.0f, -116.0f}, {480.0f, 100.0f}, 26, Color(0.85f, 0.88f, 0.9f))
        .alignment = engine::TextAnchor::UpperLeft;
    root.AddComponent<AcquiredAugments>()->info = &info;
}

}  // namespace

void PerkPanelRig::RegisterTemplates(engine::World& world, const std::shared_ptr<engine::SpriteCache>& sprites) {
    // The lambdas outlive this call, so each keeps its own shared pointer to the cache; Build
    // needs its sprites only while it runs and takes a plain reference.
    world.RegisterTemplate(CardTemplate, [sprites](SceneObject& root) { BuildCard(root, sprites); });
    world.RegisterTemplate(BadgeTemplate, [sprites](SceneObject& root) { BuildBadge(root, sprites); });
}

void PerkPanelRig::Build(SceneObject& hud, SceneObject& panels, engine::SpriteCache& sprites, PerkManager& perks,
                         const std::vector<SceneObject*>& pausePanels) {
    // Eight badges with gaps of 10 take 950 of the 1000 pixels; a ninth would need 1070.
    SceneObject& badges = MenuWidgets::Rect(hud, "AcquiredPerks", kTopLeft, {40.0f, -270.0f}, {1000.0f, kBadgeSize.y});
    auto* row = badges.AddComponent<engine::HorizontalLayout>();
    row->spacing = 10.0f;
    row->childAlignment = engine::TextAnchor::UpperLeft;
    perks.acquiredPerkPrefabs = BadgeTemplate;
    perks.acquiredPerkPrefabsGroup = &badges;

    // The dimmer is a sibling of the panel, not its parent, so hiding or showing one leaves the
    // other as it was. It is made first to lie beneath the panel, and both start hidden.
    SceneObject& black = MenuWidgets::Stretched(panels, "PerkPanelBlack");
    black.AddComponent<engine::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.75f);
    black.SetActive(false);
    SceneObject& panel = MenuWidgets::Stretched(panels, "PerkPanel");
    MenuWidgets::Label(panel, "Title", "LEVEL UP!", kMiddle, {0.0f, 560.0f}, {900.0f, 120.0f}, 96);
    MenuWidgets::Label(panel, "Hint", "Choose one perk", kMiddle, {0.0f, 460.0f}, {900.0f, 70.0f}, 44);
    // Three cards with two gaps of 26 take 1012 of the 1040 pixels, centred; a fourth would not
    // fit at this size.
    SceneObject& cards = MenuWidgets::Rect(panel, "Cards", kMiddle, {0.0f, -40.0f}, {1040.0f, kCardSize.y + 60.0f});
    auto* layout = cards.AddComponent<engine::HorizontalLayout>();
    layout->spacing = 26.0f;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    panel.SetActive(false);
    perks.perkPanelBlack = &black;
    perks.perkPanel = &panel;
    perks.perkPrefab = CardTemplate;
    perks.spawnParent = &cards;

    // The list and the attack-up perk must come from the same Build call. A second call would make
    // new records, and the filler would no longer be one of those in `data`.
    const PerkCatalogue::Perks catalogue = PerkCatalogue::Build(sprites);
    perks.data = catalogue.all;
    perks.attackPowerUpdata = catalogue.attackUp;
    const PerkLook::GradeSprites frames = PerkCatalogue::Frames(sprites);
    perks.normalSprite = frames.normal;
    perks.rareSprite = frames.rare;
    perks.legendarySprite = frames.legendary;
    perks.mythicSprite = frames.mythic;
    // Each pointer is turned into the list's own element type and added behind the panels already
    // there.
    for (SceneObject* pause : pausePanels) {
        perks.otherPausePanels.emplace_back(pause);
    }
}

}  // namespace game
