/*
 * Opens the perk tab of the menu and checks the list's length, its order by grade at both ends,
 * and the spacing of its rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

TEST(PerkListPage, ThePerkTabListsEveryPerkOfTheGameCommonFirstAndScrollsOverThemAll) {
    game::SaveData save;
    save.isTutorialClear = true;
    MenuFixture menu(save);
    menu.Tap("Tab3");
    menu.Frames(150);
    engine::SceneObject& content = menu.Find("PerkListContent");
    const auto& items = content.Children();
    ASSERT_EQ(items.size(), 27u);
    const auto grade = [&](std::size_t i) {
        return items[i]->FindDescendant("GradeText")->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(grade(0), "Normal");
    EXPECT_EQ(grade(items.size() - 1), "Mythic");
    EXPECT_EQ(items[0]->FindDescendant("NameText")->GetComponent<engine::Text>()->text, "Attack Up");

    // Rows stack down from the top of the list, which is as tall as all of them.
    const float listHeight = content.GetComponent<engine::RectTransform>()->Size().y;
    // 27 rows of 190 make 5130, and the gaps between them bring the height above that.
    EXPECT_GT(listHeight, 27.0f * 190.0f);
    // Canvas y points up, so Max().y is a row's top edge and the first row has the larger value.
    // The difference is one row plus one gap, 206.
    const float firstTop = items[0]->GetComponent<engine::RectTransform>()->CanvasRect().Max().y;
    const float secondTop = items[1]->GetComponent<engine::RectTransform>()->CanvasRect().Max().y;
    EXPECT_NEAR(firstTop - secondTop, 190.0f + 16.0f, 0.5f);
}

}  // namespace
