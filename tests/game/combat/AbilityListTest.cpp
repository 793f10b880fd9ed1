/*
 * Builds a canvas by hand, registers an item template and gives an AbilityList a shuffled
 * catalogue, then compares the objects it creates under the content object with a table in the
 * expected order. The child names in the template are the link between the two sides: the list
 * fills the children with those names and the checks look them up again. Sprites are compared by
 * pointer, so the test keeps hold of the template's sprite and reads the frames back from the
 * list.
 */
#include "game/combat/AbilityList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::SceneObject;
using game::Grade;

std::shared_ptr<const engine::Sprite> Square(const char* colour) {
    return engine::Sprite::FromSvgText(std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)") +
                                       "<rect width=\"4\" height=\"4\" fill=\"" + colour + "\"/></svg>");
}

TEST(AbilityList, ListsEveryPerkByGradeKeepingTheCatalogueOrderWithinAGrade) {
    engine::World world;
    const auto templateSprite = Square("#000000");
    // The sprite is captured by value, so the template shares ownership of it for as long as it
    // stays registered.
    world.RegisterTemplate("Item", [templateSprite](SceneObject& item) {
        item.AddComponent<engine::RectTransform>();
        for (const char* label : {"NameText", "DescriptionText", "GradeText"}) {
            item.CreateChild(label).AddComponent<engine::RectTransform>();
            item.FindDescendant(label)->AddComponent<engine::Text>();
        }
        for (const char* image : {"Icon", "SelectButton"}) {
            item.CreateChild(image).AddComponent<engine::RectTransform>();
            // Both images start with the template's sprite. A button whose grade has no frame must
            // still show it, and an icon that still shows it was never filled.
            item.FindDescendant(image)->AddComponent<engine::Image>()->sprite = templateSprite;
        }
        // The icon starts switched off, so the IsEnabled check below proves that the list switched
        // it on.
        item.FindDescendant("Icon")->GetComponent<engine::Image>()->SetEnabled(false);
    });
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    SceneObject& content = canvas.CreateChild("Content");
    content.AddComponent<engine::RectTransform>();

    struct Perk {
        const char* name;
        Grade grade;
    };
    // The two normal perks stand apart, with the rare one between them, to show that sorting keeps
    // their order. The grade cast from 7 has no name: its item is expected after the normal ones,
    // with the number as its grade text and the template's frame unchanged.
    const std::vector<Perk> catalogue{{"mythic", Grade::Mythic},   {"normal 1", Grade::Normal},
                                      {"rare", Grade::Rare},       {"normal 2", Grade::Normal},
                                      {"legendary", Grade::Legendary}, {"odd", static_cast<Grade>(7)}};
    auto* list = content.AddComponent<game::AbilityList>();
    list->abilityListContentPos = &content;
    list->perkPrefab = "Item";
    list->normalSprite = Square("#9e9e9e");
    list->rareSprite = Square("#00bf26");
    list->legendarySprite = Square("#b34dff");
    list->mythicSprite = Square("#ff4040");
    for (const Perk& perk : catalogue) {
        auto data = std::make_shared<game::PerkData>();
        data->name = perk.name;
        data->grade = perk.grade;
        data->perkDescription = std::string("what ") + perk.name + " does";
        data->perkIcon = Square("#ffffff");
        list->perkData.push_back(data);
        // With this null after the single rare perk, perkData holds seven entries for six expected
        // items.
        if (perk.grade == Grade::Rare) {
            list->perkData.push_back(nullptr);  // an empty slot is left out
        }
    }
    world.Frame();
    // The second frame would reveal a list that adds its items again on each update.
    world.Frame();

    struct Item {
        const char* name;
        const char* grade;
        std::shared_ptr<const engine::Sprite> frame;
    };
    const Item expected[] = {
        {"normal 1", "Normal", list->normalSprite},   {"normal 2", "Normal", list->normalSprite},
        {"odd", "7", templateSprite},                 {"rare", "Rare", list->rareSprite},
        {"legendary", "Legendary", list->legendarySprite}, {"mythic", "Mythic", list->mythicSprite},
    };
    const auto& items = content.Children();
    // The assertion ends the test on a wrong count, because the loop below uses the item index on
    // the expected table too.
    ASSERT_EQ(items.size(), std::size(expected)) << "one item per perk, built once";
    for (std::size_t i = 0; i < items.size(); ++i) {
        SceneObject& item = *items[i];
        const Item& want = expected[i];
        SCOPED_TRACE(want.name);
        const auto text = [&](const char* child) { return item.FindDescendant(child)->GetComponent<engine::Text>()->text; };
        EXPECT_EQ(text("NameText"), want.name);
        EXPECT_EQ(text("DescriptionText"), std::string("what ") + want.name + " does");
        EXPECT_EQ(text("GradeText"), want.grade);
        const auto& button = *item.FindDescendant("SelectButton")->GetComponent<engine::Image>();
        EXPECT_EQ(button.sprite, want.frame);
        EXPECT_EQ(button.type, engine::ImageType::Sliced);
        const auto& icon = *item.FindDescendant("Icon")->GetComponent<engine::Image>();
        EXPECT_TRUE(icon.IsEnabled());
        EXPECT_TRUE(icon.preserveAspect);
        EXPECT_NE(icon.sprite, templateSprite);
    }
}

}  // namespace
