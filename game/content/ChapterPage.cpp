/*
 * Lays out the chapter page and wires its widgets to the behaviours that drive them. Build first
 * creates a separate logic object holding ChapterPanel, then fills the panel's handles as it
 * creates the maps, title, locks and record text. The carousel and the maps both run off
 * kChapters, so a chapter's index ties its card, map, lock and panel handle together. Button
 * callbacks go to ChapterPanel to change the chapter and to GameStart to begin, and GameStart
 * holds the same panel.
 */
#include "game/content/ChapterPage.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/content/MenuWidgets.h"
#include "game/flow/Fade.h"
#include "game/menu/ChapterPanel.h"
#include "game/menu/ChapterScrollSnap.h"
#include "game/menu/GameStart.h"
#include "game/menu/TopStage.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 kMiddle = MenuWidgets::Middle;
constexpr Vector2 kTop = MenuWidgets::Top;
constexpr float kCarouselHeight = 760.0f;
// The pitch equals the card height, so the cards touch without a gap. With one card centred in the
// 760 high viewport, (760 - 400) / 2 = 180 units of each neighbour show above and below it.
constexpr float kItemPitch = 400.0f;
constexpr Vector2 kItemSize{760.0f, 400.0f};

// One sprite serves both the card in the carousel and the full-page map behind it; item and map
// are the object names of the two.
struct StoryChapter {
    const char* item;
    const char* map;
    const char* title;
    const char* sprite;
};

constexpr std::array<StoryChapter, 3> kChapters{{
    {"Chapter1Item", "Chapter1Map", "1.Ninja Forest", "BackgroundChapter1.svg"},
    {"Chapter2Item", "Chapter2Map", "2.Morning Sea", "BackgroundChapter2.svg"},
    {"Chapter3Item", "Chapter3Map", "3.Night Sea", "BackgroundChapter3.svg"},
}};

// A dark veil over a card with a lock on it.
SceneObject& Lock(SceneObject& item, const char* name, engine::SpriteCache& sprites) {
    SceneObject& lock = MenuWidgets::Stretched(item, name);
    auto* veil = lock.AddComponent<engine::Image>();
    veil->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    // The veil covers the whole card, so as a raycast target it would take the pointer from the
    // card beneath it.
    veil->raycastTarget = false;
    MenuWidgets::Picture(lock, "LockIcon", sprites, "MenuLock.svg", {0.0f, 20.0f}, {150.0f, 150.0f});
    return lock;
}

// The three story chapters as cards, each centred in the viewport at one snap position; the
// content is a viewport taller than the cards' span, so the first and last can reach the centre.
ChapterScrollSnap& BuildCarousel(SceneObject& root, engine::SpriteCache& sprites, ChapterPanel& panel) {
    SceneObject& carousel = MenuWidgets::Rect(root, "ChapterCarousel", kMiddle, {0.0f, 100.0f}, {1080.0f, kCarouselHeight});
    SceneObject& viewport = carousel.CreateChild("Viewport");
    viewport.AddComponent<engine::RectTransform>()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, kTop, {}, {});
    viewport.AddComponent<engine::RectMask>();
    // The image is invisible but gives the viewport something for the pointer to hit: the cards
    // are 760 wide in a 1080 wide carousel, which leaves 160 units free on either side of them.
    viewport.AddComponent<engine::Image>()->color = engine::Color::Clear();
    SceneObject& content = viewport.CreateChild("Content");
    // For three cards this is 400 * 2 + 760 = 1560. Less the viewport's 760 that leaves 800 units
    // of scrolling, exactly two steps of one pitch.
    const float span = kItemPitch * static_cast<float>(kChapters.size() - 1) + kCarouselHeight;
    content.AddComponent<engine::RectTransform>()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {}, {0.0f, span});
    for (std::size_t i = 0; i < kChapters.size(); ++i) {
        // Card centres lie at -380, -780 and -1180 from the content's top. Unscrolled, -380 is the
        // middle of the viewport, and each 400 units of scrolling brings the next card there.
        SceneObject& item = MenuWidgets::Rect(content, kChapters[i].item, kTop,
                                              {0.0f, -kCarouselHeight / 2.0f - kItemPitch * static_cast<float>(i)},
                                              kItemSize);
        // The offsets above are meant for card centres, so the pivot has to be the middle; with a
        // pivot on the top edge each card would hang 200 units too low.
        item.GetComponent<engine::RectTransform>()->SetPivot(kMiddle);
        auto* card = item.AddComponent<engine::Image>();
        card->sprite = sprites.Load(kChapters[i].sprite);
        item.AddComponent<engine::CanvasGroup>();
        MenuWidgets::Box(item, "Band", {0.5f, 0.0f}, {0.0f, 0.0f}, {kItemSize.x, 110.0f}, engine::Color(0.0f, 0.0f, 0.0f, 0.55f))
            .GetComponent<engine::Image>()
            ->raycastTarget = false;
        MenuWidgets::Label(item, "Name", kChapters[i].title, {0.5f, 0.0f}, {0.0f, 5.0f}, {kItemSize.x, 100.0f}, 60);
    }
    // The child indexes match the chapters only while the content holds nothing but the cards, in
    // kChapters order. The locks come after the loop, so they are added after each card's band and
    // name.
    panel.chapter2Lock = &Lock(*content.Children()[1], "Chapter2Lock", sprites);
    panel.chapter3Lock = &Lock(*content.Children()[2], "Chapter3Lock", sprites);

    auto* scroll = carousel.AddComponent<engine::ScrollView>();
    scroll->horizontal = false;
    scroll->vertical = true;
    // Without inertia the content does not coast on after a drag, which would compete with the
    // snapping.
    scroll->inertia = false;
    scroll->movementType = engine::MovementType::Elastic;
    scroll->content = content.GetComponent<engine::RectTransform>();
    scroll->viewport = viewport.GetComponent<engine::RectTransform>();
    auto* snap = carousel.AddComponent<ChapterScrollSnap>();
    snap->scrollRect = scroll;
    snap->content = scroll->content;
    return *snap;
}

}  // namespace

void ChapterPage::Build(SceneObject& root, engine::SpriteCache& sprites, Fade& fade) {
    // The page's behaviours sit outside the canvas, so they catch none of the drags that the
    // pager and the carousel share.
    SceneObject& logic = root.GetWorld().CreateObject("ChapterPanel");
    auto* panel = logic.AddComponent<ChapterPanel>();
    // Pairs the panel's handles with kChapters by index. A further chapter needs a handle here as
    // well as a row in the table, and its own lock if it can be locked.
    std::array<engine::Handle<SceneObject>*, 3> maps{&panel->chapter1Map, &panel->chapter2Map, &panel->chapter3Map};
    for (std::size_t i = 0; i < kChapters.size(); ++i) {
        SceneObject& map = MenuWidgets::Stretched(root, kChapters[i].map);
        auto* picture = map.AddComponent<engine::Image>();
        picture->sprite = sprites.Load(kChapters[i].sprite);
        // The tint darkens the picture to a little under half its brightness, so the title and the
        // cards stand out against it.
        picture->color = engine::Color(0.45f, 0.45f, 0.5f, 1.0f);
        picture->raycastTarget = false;
        map.SetActive(false);
        *maps[i] = &map;
    }
    panel->chapterTitleText = &MenuWidgets::Label(root, "ChapterTitleText", "", kTop, {0.0f, -110.0f}, {1000.0f, 120.0f}, 84);
    engine::Text& best = MenuWidgets::Label(root, "TopStageText", "", kTop, {0.0f, -215.0f}, {1000.0f, 80.0f}, 52);
    best.richText = true;
    logic.AddComponent<TopStage>()->topStage = &best;

    BuildCarousel(root, sprites, *panel);

    // The callbacks run long after Build has returned, so they capture a handle by value and not a
    // reference to a local.
    engine::Handle<ChapterPanel> chapters = panel;
    SceneObject& gold = MenuWidgets::Button(root, "GoldDungeonButton", "Gold Dungeon", kMiddle, {-250.0f, -400.0f},
                                            {460.0f, 150.0f}, engine::Color::FromBytes(191, 144, 0),
                                            [chapters] { chapters->ChangeChapterGoldDungeon(); });
    // Relies on the button widget naming its label child "Text"; the result is used unchecked, so
    // a rename there has to be repeated here and for the Infinity Mode button.
    gold.FindDescendant("Text")->GetComponent<engine::Text>()->fontSize = 52;
    SceneObject& infinity = MenuWidgets::Button(root, "InfinityModeButton", "Infinity Mode", kMiddle,
                                                {250.0f, -400.0f}, {460.0f, 150.0f},
                                                engine::Color::FromBytes(94, 53, 177),
                                                [chapters] { chapters->ChangeChapterInfinityMode(); });
    infinity.FindDescendant("Text")->GetComponent<engine::Text>()->fontSize = 52;
    panel->infinityModeTopStageText =
        &MenuWidgets::Label(root, "InfinityModeTopStageText", "", kMiddle, {250.0f, -500.0f}, {460.0f, 60.0f}, 40);

    auto* start = logic.AddComponent<GameStart>();
    start->fade = &fade;
    start->chapterPanel = panel;
    engine::Handle<GameStart> starter = start;
    MenuWidgets::Button(root, "StartButton", "START", kMiddle, {0.0f, -690.0f}, {620.0f, 180.0f},
                        engine::Color::FromBytes(67, 160, 71), [starter] { starter->StartGame(); });
}

}  // namespace game
