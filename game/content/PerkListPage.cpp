/*
 * Turns a content object into the perk list. Build makes sure the world has the row template, then
 * adds a VerticalListLayout to space the rows and an AbilityList that gets the perk records, the
 * template's name and the four grade frames. BuildItem runs later, when a row is made, and leaves
 * its texts and icon empty for the perk's own data.
 */
#include "game/content/PerkListPage.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/AbilityList.h"
#include "game/content/MenuWidgets.h"
#include "game/content/PerkCatalogue.h"
#include "game/menu/VerticalListLayout.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr float kItemHeight = 190.0f;
const engine::Color kInk = engine::Color::FromBytes(38, 50, 56);
const engine::Color kSoftInk = engine::Color::FromBytes(84, 110, 122);

// The label starts with no text and is known by `name`, so a child renamed here must be renamed in
// the code that fills it.
void Caption(SceneObject& item, const char* name, Vector2 anchor, Vector2 position, Vector2 size, int fontSize,
             engine::Color color, engine::TextAnchor alignment) {
    engine::Text& label = MenuWidgets::Label(item, name, "", anchor, position, size, fontSize);
    label.color = color;
    label.alignment = alignment;
}

// A row as wide as the list; the layout gives it its place and height.
void BuildItem(SceneObject& item, engine::SpriteCache& sprites) {
    item.AddComponent<engine::RectTransform>();
    SceneObject& frame = MenuWidgets::Stretched(item, "SelectButton");
    frame.GetComponent<engine::RectTransform>()->SetSizeDelta({-60.0f, 0.0f});
    PerkCatalogue::Frame(frame, sprites);
    const Vector2 left{0.0f, 0.5f};
    const Vector2 topLeft{0.0f, 1.0f};
    auto* icon = MenuWidgets::Rect(item, "Icon", left, {60.0f, 0.0f}, {140.0f, 140.0f}).AddComponent<engine::Image>();
    // Like the frame, the icon lets the pointer through, so a drag that starts on it is not caught
    // there.
    icon->raycastTarget = false;
    Caption(item, "NameText", topLeft, {230.0f, -28.0f}, {520.0f, 56.0f}, 42, kInk, engine::TextAnchor::MiddleLeft);
    Caption(item, "GradeText", {1.0f, 1.0f}, {-70.0f, -28.0f}, {240.0f, 56.0f}, 32, kSoftInk,
            engine::TextAnchor::MiddleRight);
    Caption(item, "DescriptionText", topLeft, {230.0f, -92.0f}, {760.0f, 84.0f}, 30, kSoftInk,
            engine::TextAnchor::UpperLeft);
}

}  // namespace

void PerkListPage::Build(SceneObject& content, engine::SpriteCache& sprites) {
    engine::World& world = content.GetWorld();
    // The template belongs to the world, so a later Build in the same world finds it and leaves it
    // as it is.
    if (!world.HasTemplate(ItemTemplate)) {
        world.RegisterTemplate(ItemTemplate, [&sprites](SceneObject& item) { BuildItem(item, sprites); });
    }
    auto* layout = content.AddComponent<VerticalListLayout>();
    // A height of 190 and a gap of 16 put each row 206 pixels below the one before.
    layout->rowHeight = kItemHeight;
    layout->spacing = 16.0f;
    layout->paddingTop = 24.0f;

    auto* list = content.AddComponent<AbilityList>();
    // `attackUp` is not needed here, as it is already one of the records in `all`.
    list->perkData = PerkCatalogue::Build(sprites).all;
    list->abilityListContentPos = &content;
    list->perkPrefab = ItemTemplate;
    const PerkLook::GradeSprites frames = PerkCatalogue::Frames(sprites);
    list->normalSprite = frames.normal;
    list->rareSprite = frames.rare;
    list->legendarySprite = frames.legendary;
    list->mythicSprite = frames.mythic;
}

}  // namespace game
