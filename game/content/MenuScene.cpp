/*
 * Builds the main menu: five pages side by side in a horizontal pager, a tab bar below them, and a
 * message popup and a fade above it all. Build goes from the pager to the tab bar to the pages,
 * since each step uses objects the earlier ones return; what is created later on the canvas also
 * lies on top. The page index ties the parts together: kPages, the pager's pages and the manager's
 * button and icon arrays share it. Build also names pages by fixed numbers, so reordering kPages
 * means changing those too.
 */
#include "game/content/MenuScene.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/io/FileServices.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/BootScene.h"
#include "game/content/ChapterPage.h"
#include "game/content/GhostSkinPage.h"
#include "game/content/MenuWidgets.h"
#include "game/content/PerkListPage.h"
#include "game/content/RankingPage.h"
#include "game/content/SkillPage.h"
#include "game/content/UpgradePage.h"
#include "game/flow/Fade.h"
#include "game/flow/SaveManager.h"
#include "game/menu/MessagePopup.h"
#include "game/menu/NestedScrollManager.h"
#include "game/menu/ScrollScript.h"
#include "game/menu/StatsUpgrade.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 kMiddle = MenuWidgets::Middle;
constexpr Vector2 kTop = MenuWidgets::Top;
constexpr Vector2 kBottom = MenuWidgets::Bottom;
// The full width of the canvas, so one page fills the screen at a time.
constexpr float kPageWidth = 1080.0f;
constexpr float kTabBarHeight = 200.0f;
constexpr float kPageTitleHeight = 160.0f;
// The tab buttons are sized in units of a 720-wide bar, drawn at 1.5 times.
constexpr float kTabScale = 1.5f;
// In the bar's own units: five tabs take 585 of the 720, which leaves 135 free at this starting
// size. On screen a tab is 117 × 1.5 = 175.5 pixels wide.
constexpr float kTabSize = 117.0f;
constexpr float kTabIconSize = 56.0f;
constexpr float kTabRowY = 35.0f;
constexpr float kTabHeight = 88.0f;

const engine::Color kPageColor = engine::Color::FromBytes(32, 44, 66);
const engine::Color kBarColor = engine::Color::FromBytes(38, 52, 76);
const engine::Color kTabColor = engine::Color::FromBytes(52, 70, 100);
const engine::Color kAccent = engine::Color::FromBytes(255, 193, 7);

// One page's object name, heading, tab caption and tab icon. The array's size comes from the
// pager, so an extra row fails to compile, while a missing one compiles and leaves null strings.
// The play page has an empty heading because it shows none.
struct PageInfo {
    const char* page;
    const char* title;
    const char* tab;
    const char* icon;
};

// Left to right; the menu opens on the middle page.
constexpr std::array<PageInfo, NestedScrollManager::SIZE> kPages{{
    {"UpgradePage", "UPGRADE", "Upgrade", "MenuTabUpgrade.svg"},
    {"SkillPage", "SKILL", "Skill", "MenuTabSkill.svg"},
    {"ChapterPage", "", "Play", "MenuTabPlay.svg"},
    {"PerkPage", "PERKS", "Perks", "MenuTabPerks.svg"},
    {"RankingPage", "RANKING", "Ranking", "MenuTabRanking.svg"},
}};

// An empty `title` is allowed: the list pages create the label first and get their text from
// Build.
void PageTitle(SceneObject& page, const char* title) {
    MenuWidgets::Label(page, "PageTitle", title, kTop, {}, {kPageWidth, kPageTitleHeight}, 72);
}

// A content root under the page title, over the rest of the page.
SceneObject& BelowTitle(SceneObject& parent, const char* name, float top, float height) {
    // A positive `height` gives a block of that height hung `top` pixels below the parent's upper
    // edge. Zero stretches the root down to the parent's lower edge instead.
    SceneObject& root = parent.CreateChild(name);
    auto* rect = root.AddComponent<engine::RectTransform>();
    if (height > 0.0f) {
        rect->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, -top}, {0.0f, height});
    } else {
        // Stretching takes `top` off the height and moves the centre down by half of it. On a
        // 1720-pixel page with a top of 160, the root is 1560 high and 80 lower: its upper edge
        // sits 160 down and its lower edge still meets the page's.
        rect->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, kMiddle, {0.0f, -top / 2.0f}, {0.0f, -top});
    }
    return root;
}

// A page that is one vertical list: the page carries the list's scroll view, its first child
// is the viewport holding the content root `contentName`, its second the list's scrollbar.
SceneObject& ListPage(SceneObject& page, const char* contentName) {
    // The page scrolls vertically only, as sideways movement belongs to the pager around it.
    auto* list = page.AddComponent<ScrollScript>();
    list->horizontal = false;
    list->vertical = true;
    SceneObject& viewport = BelowTitle(page, "Viewport", kPageTitleHeight, 0.0f);
    viewport.AddComponent<engine::RectMask>();
    // The image is invisible but gives the pointer something to hit, so a drag that starts between
    // the rows still scrolls.
    viewport.AddComponent<engine::Image>()->color = engine::Color::Clear();
    SceneObject& content = viewport.CreateChild(contentName);
    // As tall as the viewport until its builder gives it the list's height.
    content.AddComponent<engine::RectTransform>()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {}, {0.0f, 1920.0f - kTabBarHeight - kPageTitleHeight});

    // Centred on the viewport, not the page, hence the shift down by half the title's height. Its
    // length is 1920 - 200 - 160 - 40 = 1520, which leaves 20 pixels free at either end.
    SceneObject& bar = MenuWidgets::Box(page, "Scrollbar", {1.0f, 0.5f}, {-8.0f, -kPageTitleHeight / 2.0f},
                                        {10.0f, 1920.0f - kTabBarHeight - kPageTitleHeight - 40.0f},
                                        engine::Color(1.0f, 1.0f, 1.0f, 0.08f));
    SceneObject& handle = MenuWidgets::Box(bar, "Handle", kMiddle, {}, {10.0f, 100.0f}, engine::Color(1.0f, 1.0f, 1.0f, 0.35f));
    auto* scrollbar = bar.AddComponent<engine::Scrollbar>();
    scrollbar->direction = engine::TrackDirection::BottomToTop;
    scrollbar->handleRect = handle.GetComponent<engine::RectTransform>();
    // With the track running from bottom to top, 1 is the upper end, so the list opens at its
    // first row.
    scrollbar->SetValue(1.0f);

    list->content = content.GetComponent<engine::RectTransform>();
    list->viewport = viewport.GetComponent<engine::RectTransform>();
    list->verticalScrollbar = scrollbar;
    // Comes after the viewport and the scrollbar so that those stay the first and second child.
    PageTitle(page, "");
    return content;
}

// What BuildPager hands on: the page roots in the order of kPages, and the manager the tab bar is
// wired to. The pointers own nothing; the objects belong to the canvas.
struct Pager {
    std::array<SceneObject*, NestedScrollManager::SIZE> pages{};
    NestedScrollManager* manager = nullptr;
};

Pager BuildPager(SceneObject& canvas) {
    SceneObject& pagerObject = canvas.CreateChild("Pager");
    pagerObject.SetTag("NestedScrollManager");
    // Everything above the tab bar: 200 less in height and 100 further up gives 1720 pixels, with
    // the lower edge exactly on the bar's upper one.
    pagerObject.AddComponent<engine::RectTransform>()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, kMiddle,
                                                                 {0.0f, kTabBarHeight / 2.0f}, {0.0f, -kTabBarHeight});
    auto* scroll = pagerObject.AddComponent<engine::ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    // Without inertia and with clamped movement, the content stops where the drag leaves it and
    // can't be pulled past the first or last page.
    scroll->inertia = false;
    scroll->movementType = engine::MovementType::Clamped;
    Pager pager;
    pager.manager = pagerObject.AddComponent<NestedScrollManager>();

    SceneObject& viewport = MenuWidgets::Stretched(pagerObject, "Viewport");
    viewport.AddComponent<engine::RectMask>();
    viewport.AddComponent<engine::Image>()->color = kPageColor;
    SceneObject& content = viewport.CreateChild("Content");
    // Five pages of 1080 make the content 5400 wide. It is anchored and pivoted at the left, so
    // offsets inside it count from the first page's left edge.
    content.AddComponent<engine::RectTransform>()->SetLayout({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {},
                                                             {kPageWidth * NestedScrollManager::SIZE, 0.0f});
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        SceneObject& page = content.CreateChild(kPages[i].page);
        // Page 2, for example, covers 2160 to 3240. The height follows the content's, which
        // follows the viewport's.
        page.AddComponent<engine::RectTransform>()->SetLayout({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f},
                                                              {kPageWidth * static_cast<float>(i), 0.0f},
                                                              {kPageWidth, 0.0f});
        pager.pages[i] = &page;
    }

    SceneObject& track = MenuWidgets::Rect(pagerObject, "PagerScrollbar", kBottom, {}, {kPageWidth, 4.0f});
    SceneObject& handle = MenuWidgets::Rect(track, "Handle", kMiddle, {}, {kPageWidth / 5.0f, 4.0f});
    auto* scrollbar = track.AddComponent<engine::Scrollbar>();
    scrollbar->handleRect = handle.GetComponent<engine::RectTransform>();
    // The bar shows and carries the pager's position for the manager; the player can't drag it.
    scrollbar->interactable = false;
    scroll->content = content.GetComponent<engine::RectTransform>();
    scroll->viewport = viewport.GetComponent<engine::RectTransform>();
    scroll->horizontalScrollbar = scrollbar;
    pager.manager->scrollbar = scrollbar;
    pager.manager->contentTr = &content;
    return pager;
}

// The tab bar; gives back the red dot on the upgrade tab.
SceneObject& BuildTabBar(SceneObject& canvas, engine::SpriteCache& sprites, NestedScrollManager& manager) {
    SceneObject& bar = MenuWidgets::Box(canvas, "TabBar", kBottom, {},
                                        {kPageWidth, kTabBarHeight}, kBarColor);
    // A strip along the bar's top edge that follows the pager.
    SceneObject& slider = MenuWidgets::Rect(bar, "TabSlider", kTop, {0.0f, -4.0f}, {kPageWidth, 8.0f});
    SceneObject& handle = MenuWidgets::Box(slider, "Handle", kMiddle, {}, {kPageWidth / 5.0f, 8.0f}, kAccent);
    // Moved through the manager, which gets it below; it takes no input of its own.
    auto* tabSlider = slider.AddComponent<engine::Slider>();
    tabSlider->handleRect = handle.GetComponent<engine::RectTransform>();
    tabSlider->interactable = false;
    manager.tabSlider = tabSlider;

    // 1080 / 1.5 = 720 units, which the scale below brings back to the bar's full width. Both rows
    // need the same size, scale and position, or icons and buttons drift apart.
    const Vector2 row{kPageWidth / kTabScale, 0.0f};
    SceneObject& buttons = MenuWidgets::Rect(bar, "Tabs", kMiddle, {0.0f, kTabRowY}, row);
    buttons.GetTransform().SetLocalScale({kTabScale, kTabScale, 1.0f});
    auto* layout = buttons.AddComponent<engine::HorizontalLayout>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // The icons have a row of their own without a layout component, so they can be moved and
    // scaled freely while the layout arranges the buttons. Being created second, they lie over the
    // buttons.
    SceneObject& icons = MenuWidgets::Rect(bar, "TabIcons", kMiddle, {0.0f, kTabRowY}, row);
    icons.GetTransform().SetLocalScale({kTabScale, kTabScale, 1.0f});

    engine::Handle<NestedScrollManager> pager = &manager;
    for (int i = 0; i < NestedScrollManager::SIZE; ++i) {
        const std::string index = std::to_string(i);
        SceneObject& button = MenuWidgets::Box(buttons, ("Tab" + index).c_str(), {0.0f, 0.0f}, {},
                                               {kTabSize, kTabHeight}, kTabColor);
        // With the pivot in the middle, a change of size spreads evenly to both sides.
        button.GetComponent<engine::RectTransform>()->SetPivot(kMiddle);
        // `i` is captured by value: each button keeps its own page number after the loop has moved
        // on.
        button.AddComponent<engine::Button>()->onClick.AddListener([pager, i] { pager->TabClick(i); });
        manager.BtnRect[static_cast<std::size_t>(i)] = button.GetComponent<engine::RectTransform>();

        // The starting place is the middle of a 117-unit slot: 58.5 for the first icon, 292.5 for
        // the third.
        SceneObject& icon = MenuWidgets::Rect(icons, ("TabIcon" + index).c_str(), {0.0f, 0.0f},
                                              {kTabSize * (static_cast<float>(i) + 0.5f), 0.0f},
                                              {kTabIconSize, kTabIconSize});
        icon.GetComponent<engine::RectTransform>()->SetPivot(kMiddle);
        auto* picture = icon.AddComponent<engine::Image>();
        picture->sprite = sprites.Load(kPages[static_cast<std::size_t>(i)].icon);
        picture->preserveAspect = true;
        // The icon covers its button, so it has to let the press through.
        picture->raycastTarget = false;
        // The first child is the selection mark, shown on the selected tab only.
        MenuWidgets::Label(icon, "Caption", kPages[static_cast<std::size_t>(i)].tab, kMiddle, {0.0f, -37.0f},
                           {160.0f, 24.0f}, 16)
            .GetObject()
            .SetActive(false);
        manager.BtnImageRect[static_cast<std::size_t>(i)] = icon.GetComponent<engine::RectTransform>();
    }
    // The front icon is the upgrade page's, as the icons were created in page order. The dot is
    // added after the loop and so follows the caption, which must stay the icon's first child.
    SceneObject& dot = MenuWidgets::Box(*icons.Children().front(), "RedDot", kMiddle, {28.0f, 28.0f}, {22.0f, 22.0f},
                                        engine::Color::FromBytes(229, 57, 53));
    dot.GetComponent<engine::Image>()->raycastTarget = false;
    // Hidden until the upgrade page, which gets the dot from Build, has a reason to show it.
    dot.SetActive(false);
    return dot;
}

// The menu's message popup, over the pages and the tabs; it lets the pointer through.
SceneObject& BuildMessagePanel(SceneObject& canvas, StatsUpgrade& page) {
    SceneObject& panel = MenuWidgets::Box(canvas, "MessagePanel", kMiddle, {0.0f, 200.0f}, {900.0f, 220.0f},
                                          engine::Color(0.05f, 0.07f, 0.12f, 0.92f));
    panel.GetComponent<engine::Image>()->raycastTarget = false;
    // Applies to the whole group, so the text on the panel doesn't block the pointer either.
    panel.AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    panel.AddComponent<MessagePopup>();
    engine::Text& text = MenuWidgets::Label(panel, "MessagePanelText", "", kMiddle, {}, {860.0f, 200.0f}, 52);
    panel.SetActive(false);
    // The stat upgrades are given the panel and its text, so they must be built before this is
    // called.
    page.messagePanel = &panel;
    page.messagePanelText = &text;
    return panel;
}

void Build(engine::World& world, engine::SpriteCache& sprites) {
    // Started on its own (from the command line), the menu brings the start-up it would have
    // found kept from the title.
    if (!SaveManager::instance.IsAlive()) {
        BootScene::BuildStartServices(world);
    }
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // The manager made here is only half wired: its slider and its button and icon arrays are
    // filled by BuildTabBar, right after.
    Pager pager = BuildPager(canvas);
    SceneObject& redDot = BuildTabBar(canvas, sprites, *pager.manager);

    // The pages, left to right, and the content root on each that its builder fills:
    // - UpgradePage: "UpgradeContent", the stat upgrades (above), and "SkinContent", the ghost
    //   skins (below);
    // - SkillPage: "SkillContent", the skill choice;
    // - ChapterPage: "ChapterContent", the chapter carousel, the modes and the start button;
    // - PerkPage: a list whose content root "PerkListContent" holds the perk list;
    // - RankingPage: a list whose content root "RankingContent" holds the ranking rows, and
    //   "RankingFixed" over it for what does not scroll (the nickname, its entry panel).
    // A list's builder sets its content root's height to the list's.
    SceneObject& upgrade = *pager.pages[0];
    PageTitle(upgrade, kPages[0].title);
    // The upgrades take 900 pixels under the 160 of the title. The skins start at 1060 and get the
    // remaining 660 of the 1720-pixel page.
    StatsUpgrade& stats = UpgradePage::Build(BelowTitle(upgrade, MenuScene::UpgradeContent, kPageTitleHeight, 900.0f), sprites);
    GhostSkinPage::Build(BelowTitle(upgrade, MenuScene::SkinContent, kPageTitleHeight + 900.0f, 0.0f), sprites);
    // The dot sits on the tab bar, outside the page, so the page's builder can't reach it by
    // itself.
    stats.redDot = &redDot;

    SceneObject& skill = *pager.pages[1];
    PageTitle(skill, kPages[1].title);
    SkillPage::Build(BelowTitle(skill, MenuScene::SkillContent, kPageTitleHeight, 0.0f), sprites);

    // Zero for both values means no title strip and no fixed height: the root covers the whole
    // page. It is filled last, once the fade exists.
    SceneObject& chapter = BelowTitle(*pager.pages[2], MenuScene::ChapterContent, 0.0f, 0.0f);

    PerkListPage::Build(ListPage(*pager.pages[3], MenuScene::PerkListContent), sprites);
    // ListPage left the heading empty, so its text is set here.
    pager.pages[3]->FindDescendant("PageTitle")->GetComponent<engine::Text>()->text = kPages[3].title;

    SceneObject& ranking = *pager.pages[4];
    ListPage(ranking, MenuScene::RankingContent);
    ranking.FindDescendant("PageTitle")->GetComponent<engine::Text>()->text = kPages[4].title;
    // Created after the list's own children, so it lies over the rows and stays put while they
    // scroll.
    SceneObject& rankingFixed = MenuWidgets::Stretched(ranking, MenuScene::RankingFixed);
    RankingPage::Build(world, *ranking.FindDescendant(MenuScene::RankingContent), rankingFixed, sprites);

    BuildMessagePanel(canvas, stats);
    // Made after the pages, the tabs and the popup. The chapter page needs it, which is why that
    // page is built after it.
    Fade& fade = MenuWidgets::SceneFade(world, canvas);
    ChapterPage::Build(chapter, sprites, fade);
}

}  // namespace

// Makes a new sprite cache over the world's own sprites folder; the other overload takes one that
// already exists.
void MenuScene::Register(engine::World& world) {
    Register(world, std::make_shared<engine::SpriteCache>(engine::FileServices::In(world).Assets().SpritesFolder().string()));
}

void MenuScene::Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites) {
    // Nothing is built yet: Build runs when the scene is opened. The copied shared pointer keeps
    // the cache alive until then.
    world.RegisterScene(Name, [sprites](engine::World& target) { Build(target, *sprites); });
}

}  // namespace game
