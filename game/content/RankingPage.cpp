/*
 * Builds the ranking page in two places: the rows go into the scrolling list, and the nickname
 * strip, loading overlay and entry panel into the fixed layer above it. Build first makes sure the
 * row template exists, then creates the Ranking and gives it the template's name, the list, the
 * medals and the service address. The EnterName comes after it because it needs a pointer to the
 * Ranking, and NamePanel then links the typed field, the strip's label and the panel to it. From
 * there, a press on the DONE button goes to EnterName.
 */
#include "game/content/RankingPage.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/MenuWidgets.h"
#include "game/menu/EnterName.h"
#include "game/menu/Ranking.h"
#include "game/menu/RankingSetting.h"
#include "game/menu/VerticalListLayout.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

const Color kInk = Color::FromBytes(33, 33, 33);
const Color kRowColor = Color::FromBytes(250, 250, 250);
const Color kDim{0.0f, 0.0f, 0.0f, 0.7f};
const Color kStripColor = Color::FromBytes(52, 70, 102);
const Color kFaint{1.0f, 1.0f, 1.0f, 0.6f};
// The menu's page title reaches this far down the page; the nickname strip goes under it.
constexpr float kPageTitleBottom = 175.0f;

// Captions never catch the pointer, so a press on the word DONE reaches the button beneath it. The
// object must not have a Text yet, as one is added here.
engine::Text* Caption(SceneObject& object, std::string text, int fontSize, Color color, TextAnchor alignment) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

// Stretched over the whole parent, so the dim colour covers the page and not just the box or text
// put on it.
SceneObject& Overlay(SceneObject& parent, const char* name) {
    SceneObject& overlay = MenuWidgets::Stretched(parent, name);
    overlay.AddComponent<engine::Image>()->color = kDim;
    return overlay;
}

void RegisterRow(engine::World& world) {
    // Build may run again in a world that already has the template, so a second registration is
    // skipped. The lambda captures nothing and so depends on no object of the page that registered
    // it.
    if (world.HasTemplate(RankingPage::RowTemplate)) {
        return;
    }
    world.RegisterTemplate(RankingPage::RowTemplate, [](SceneObject& row) {
        const Vector2 left{0.0f, 0.5f};
        const Vector2 right{1.0f, 0.5f};
        row.AddComponent<engine::RectTransform>();
        row.AddComponent<engine::Image>()->color = kRowColor;
        // The medal and the rank number share one spot at the row's left edge, so a row is meant
        // to show one or the other. The medal has no sprite yet; its shape is kept within the 110
        // pixel square.
        auto* medal = MenuWidgets::Rect(row, "RankImage", left, {80.0f, 0.0f}, {110.0f, 110.0f}).AddComponent<engine::Image>();
        medal->preserveAspect = true;
        medal->raycastTarget = false;
        Caption(MenuWidgets::Rect(row, "RankText", left, {80.0f, 0.0f}, {130.0f, 110.0f}), "", 56, kInk, TextAnchor::MiddleCenter);
        Caption(MenuWidgets::Rect(row, "Name", left, {410.0f, 0.0f}, {500.0f, 110.0f}), "", 54, kInk, TextAnchor::MiddleLeft);
        // Anchored to the right edge, unlike the name, so it stays there whatever width the layout
        // gives the row.
        Caption(MenuWidgets::Rect(row, "TopStage", right, {-150.0f, 0.0f}, {260.0f, 110.0f}), "", 46,
                Color::FromBytes(96, 125, 139), TextAnchor::MiddleRight);
    });
}

// The nickname panel: a field, a confirm button and the message it answers with.
void NamePanel(SceneObject& page, EnterName& entry, engine::Text& nameText) {
    const Vector2 middle{0.5f, 0.5f};
    SceneObject& panel = Overlay(page, "NamePanel");
    SceneObject& box = MenuWidgets::Rect(panel, "Box", middle, {0.0f, 120.0f}, {900.0f, 640.0f});
    box.AddComponent<engine::Image>()->color = kRowColor;
    Caption(MenuWidgets::Rect(box, "Title", middle, {0.0f, 220.0f}, {820.0f, 100.0f}), "ENTER YOUR NICKNAME", 56, kInk,
            TextAnchor::MiddleCenter);
    SceneObject& field = MenuWidgets::Rect(box, "InputName", middle, {0.0f, 40.0f}, {760.0f, 130.0f});
    field.AddComponent<engine::Image>()->color = Color::FromBytes(224, 224, 224);
    auto* input = field.AddComponent<engine::InputField>();
    SceneObject& typed = MenuWidgets::Rect(field, "Text", middle, {}, {720.0f, 120.0f});
    // The field writes into this label and shows the placeholder from a second one of the same
    // place and size, so the hint and the typed text line up.
    input->textComponent = Caption(typed, "", 60, kInk, TextAnchor::MiddleLeft);
    SceneObject& hint = MenuWidgets::Rect(field, "Placeholder", middle, {}, {720.0f, 120.0f});
    input->placeholder = Caption(hint, "up to 12 characters", 52, Color::FromBytes(150, 150, 150),
                                 TextAnchor::MiddleLeft);
    SceneObject& done = MenuWidgets::Rect(box, "DoneButton", middle, {0.0f, -190.0f}, {420.0f, 130.0f});
    done.AddComponent<engine::Image>()->color = Color::FromBytes(67, 160, 71);
    // The listener outlives this function, so it holds a handle by value and not the `entry`
    // reference.
    engine::Handle<EnterName> target = &entry;
    done.AddComponent<engine::Button>()->onClick.AddListener([target] { target->OnClickDone(); });
    Caption(MenuWidgets::Rect(done, "Text", middle, {}, {400.0f, 120.0f}), "DONE", 60, Color::White(), TextAnchor::MiddleCenter);
    // The links are set after the listener is added but still during the build, before a press can
    // call OnClickDone.
    entry.nameText = &nameText;
    entry.inputName = input;
    entry.namePanel = &panel;
}

}  // namespace

void RankingPage::Build(engine::World& world, SceneObject& listContent, SceneObject& fixed,
                        engine::SpriteCache& sprites) {
    RegisterRow(world);
    auto* layout = listContent.AddComponent<VerticalListLayout>();
    // The strip does not scroll and is drawn over the list, so the first row starts 145 pixels
    // down to stay clear of it. Row height and spacing keep the layout's own defaults.
    layout->paddingTop = NameStripHeight;

    const Vector2 top{0.5f, 1.0f};
    SceneObject& strip =
        MenuWidgets::Rect(fixed, "MyName", top, {0.0f, -kPageTitleBottom}, {1000.0f, 110.0f});
    strip.AddComponent<engine::Image>()->color = kStripColor;
    Caption(MenuWidgets::Rect(strip, "Caption", {0.0f, 0.5f}, {140.0f, 0.0f}, {240.0f, 100.0f}), "NAME", 46, kFaint,
            TextAnchor::MiddleLeft);
    engine::Text* nameText = Caption(MenuWidgets::Rect(strip, "NameText", {0.0f, 0.5f}, {580.0f, 0.0f}, {640.0f, 100.0f}), "", 56,
                                     Color::White(), TextAnchor::MiddleLeft);

    // Behaviours sit on objects of their own: on an ancestor of the page's controls they would
    // take the drags meant for the pager.
    auto* ranking = fixed.CreateChild("Ranking").AddComponent<Ranking>();
    // The Ranking gets only the template's name, so the row's child names are the sole link
    // between it and the labels it fills.
    ranking->rankListItemPrefab = RowTemplate;
    ranking->rankListContent = &listContent;
    ranking->FirstRankImage = sprites.Load("FirstRank.svg");
    ranking->SecondRankImage = sprites.Load("SecondRank.svg");
    ranking->ThirdRankImage = sprites.Load("ThirdRank.svg");
    // The address is not written in the code: the text resource is read here, once per Build, and
    // Resolve turns it into the URL.
    ranking->apiUrl =
        RankingSetting::Resolve(engine::FileServices::In(world).GetResources().LoadText(RankingSetting::ResourcePath));

    SceneObject& loading = Overlay(fixed, "RankLoadingPanel");
    Caption(MenuWidgets::Rect(loading, "Text", {0.5f, 0.5f}, {}, {800.0f, 120.0f}), "LOADING...", 64, Color::White(),
            TextAnchor::MiddleCenter);
    // Starts hidden; the Ranking holds the panel and can show it while it waits.
    loading.SetActive(false);
    ranking->rankLoadingPanel = &loading;

    auto* entry = fixed.CreateChild("EnterName").AddComponent<EnterName>();
    // The nickname panel, unlike the loading overlay, is left active by the build.
    entry->ranking = ranking;
    NamePanel(fixed, *entry, *nameText);
}

}  // namespace game
