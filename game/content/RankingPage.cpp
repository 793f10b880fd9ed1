#include "game/content/RankingPage.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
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

// A rectangle of `size` canvas pixels whose pivot sits `position` from the point `anchor` of
// its parent (both 0..1 from the bottom left).
SceneObject& Box(SceneObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    SceneObject& object = parent.CreateChild(name);
    object.AddComponent<engine::RectTransform>()->SetLayout(anchor, anchor, anchor, position, size);
    return object;
}

engine::Text* Caption(SceneObject& object, std::string text, int fontSize, Color color, TextAnchor alignment) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

SceneObject& Overlay(SceneObject& parent, const char* name) {
    SceneObject& overlay = parent.CreateChild(name);
    overlay.AddComponent<engine::RectTransform>()->StretchToParent();
    overlay.AddComponent<engine::Image>()->color = kDim;
    return overlay;
}

void RegisterRow(engine::World& world) {
    if (world.HasTemplate(RankingPage::RowTemplate)) {
        return;
    }
    world.RegisterTemplate(RankingPage::RowTemplate, [](SceneObject& row) {
        const Vector2 left{0.0f, 0.5f};
        const Vector2 right{1.0f, 0.5f};
        row.AddComponent<engine::RectTransform>();
        row.AddComponent<engine::Image>()->color = kRowColor;
        auto* medal = Box(row, "RankImage", left, {80.0f, 0.0f}, {110.0f, 110.0f}).AddComponent<engine::Image>();
        medal->preserveAspect = true;
        medal->raycastTarget = false;
        Caption(Box(row, "RankText", left, {80.0f, 0.0f}, {130.0f, 110.0f}), "", 56, kInk, TextAnchor::MiddleCenter);
        Caption(Box(row, "Name", left, {410.0f, 0.0f}, {500.0f, 110.0f}), "", 54, kInk, TextAnchor::MiddleLeft);
        Caption(Box(row, "TopStage", right, {-150.0f, 0.0f}, {260.0f, 110.0f}), "", 46,
                Color::FromBytes(96, 125, 139), TextAnchor::MiddleRight);
    });
}

// The scroll view of rows; returns its content.
SceneObject& RankList(SceneObject& page) {
    SceneObject& view = page.CreateChild("RankList");
    view.AddComponent<engine::RectTransform>()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -60.0f},
                                                          {-80.0f, -520.0f});
    view.AddComponent<engine::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.25f);
    view.AddComponent<engine::RectMask>();
    SceneObject& content = view.CreateChild("Content");
    content.AddComponent<engine::RectTransform>()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {},
                                                             {-30.0f, 0.0f});
    content.AddComponent<VerticalListLayout>();
    auto* scroll = view.AddComponent<engine::ScrollView>();
    scroll->content = content.GetComponent<engine::RectTransform>();
    scroll->horizontal = false;
    return content;
}

// The nickname panel: a field, a confirm button and the message it answers with.
void NamePanel(SceneObject& page, EnterName& entry, engine::Text& nameText) {
    const Vector2 middle{0.5f, 0.5f};
    SceneObject& panel = Overlay(page, "NamePanel");
    SceneObject& box = Box(panel, "Box", middle, {0.0f, 120.0f}, {900.0f, 640.0f});
    box.AddComponent<engine::Image>()->color = kRowColor;
    Caption(Box(box, "Title", middle, {0.0f, 220.0f}, {820.0f, 100.0f}), "ENTER YOUR NICKNAME", 56, kInk,
            TextAnchor::MiddleCenter);
    SceneObject& field = Box(box, "InputName", middle, {0.0f, 40.0f}, {760.0f, 130.0f});
    field.AddComponent<engine::Image>()->color = Color::FromBytes(224, 224, 224);
    auto* input = field.AddComponent<engine::InputField>();
    SceneObject& typed = Box(field, "Text", middle, {}, {720.0f, 120.0f});
    input->textComponent = Caption(typed, "", 60, kInk, TextAnchor::MiddleLeft);
    SceneObject& hint = Box(field, "Placeholder", middle, {}, {720.0f, 120.0f});
    input->placeholder = Caption(hint, "up to 12 characters", 52, Color::FromBytes(150, 150, 150),
                                 TextAnchor::MiddleLeft);
    SceneObject& done = Box(box, "DoneButton", middle, {0.0f, -190.0f}, {420.0f, 130.0f});
    done.AddComponent<engine::Image>()->color = Color::FromBytes(67, 160, 71);
    engine::Handle<EnterName> target = &entry;
    done.AddComponent<engine::Button>()->onClick.AddListener([target] { target->OnClickDone(); });
    Caption(Box(done, "Text", middle, {}, {400.0f, 120.0f}), "DONE", 60, Color::White(), TextAnchor::MiddleCenter);
    entry.nameText = &nameText;
    entry.inputName = input;
    entry.namePanel = &panel;
}

}  // namespace

void RankingPage::Build(engine::World& world, SceneObject& pageRoot, engine::SpriteCache& sprites) {
    RegisterRow(world);
    const Vector2 top{0.5f, 1.0f};
    Caption(Box(pageRoot, "Title", top, {0.0f, -140.0f}, {900.0f, 130.0f}), "RANKING", 84, Color::White(),
            TextAnchor::MiddleCenter);
    SceneObject& strip = Box(pageRoot, "MyName", top, {0.0f, -290.0f}, {900.0f, 110.0f});
    strip.AddComponent<engine::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.25f);
    Caption(Box(strip, "Caption", {0.0f, 0.5f}, {130.0f, 0.0f}, {220.0f, 100.0f}), "NAME", 46, Color::White(),
            TextAnchor::MiddleLeft);
    engine::Text* nameText = Caption(Box(strip, "NameText", {0.0f, 0.5f}, {540.0f, 0.0f}, {600.0f, 100.0f}), "", 54,
                                     Color::White(), TextAnchor::MiddleLeft);

    auto* ranking = pageRoot.AddComponent<Ranking>();
    ranking->rankListItemPrefab = RowTemplate;
    ranking->rankListContent = &RankList(pageRoot);
    ranking->FirstRankImage = sprites.Load("FirstRank.svg");
    ranking->SecondRankImage = sprites.Load("SecondRank.svg");
    ranking->ThirdRankImage = sprites.Load("ThirdRank.svg");
    ranking->apiUrl =
        RankingSetting::Resolve(engine::FileServices::In(world).GetResources().LoadText(RankingSetting::ResourcePath));

    SceneObject& loading = Overlay(pageRoot, "RankLoadingPanel");
    Caption(Box(loading, "Text", {0.5f, 0.5f}, {}, {800.0f, 120.0f}), "LOADING...", 64, Color::White(),
            TextAnchor::MiddleCenter);
    loading.SetActive(false);
    ranking->rankLoadingPanel = &loading;

    auto* entry = pageRoot.CreateChild("EnterName").AddComponent<EnterName>();
    entry->ranking = ranking;
    NamePanel(pageRoot, *entry, *nameText);
}

}  // namespace game
