/*
 * Checks the ghost skin page, where GhostSkin::instance holds the chosen material and the page's
 * outlines and preview follow it. Choices are made by invoking a button's click or by writing the
 * material directly, and the latter needs RefreshOutline before the outlines are read. The last
 * test carries a choice into the run scene and then starts afresh.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/GhostSkinPage.h"
#include "game/menu/GhostSkinManager.h"
#include "game/menu/GhostSkinUI.h"
#include "game/services/GhostSkin.h"
#include "game/services/ObjectPool.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

// The order matters: it matches GhostSkinPage::Skins(), so CrimsonGhost goes with index 1 and
// GoldGhost with index 2, and the expected outline lists rely on it.
const char* const kButtons[] = {"SkyGhost", "CrimsonGhost", "GoldGhost", "ShadowGhost"};

game::SaveData TutorialCleared() {
    game::SaveData save;
    save.isTutorialClear = true;
    return save;
}

// Which skin buttons show their outline, in page order.
std::vector<bool> Outlined(const MenuFixture& menu) {
    std::vector<bool> shown;
    for (const char* name : kButtons) {
        shown.push_back(menu.Find(std::string(name) + "Outline").IsActiveSelf());
    }
    return shown;
}

TEST(GhostSkinPage, OpensOnTheLaunchDefaultAndAChoiceMovesTheOutlineAndThePreview) {
    MenuFixture menu(TutorialCleared());
    const auto& skins = game::GhostSkinPage::Skins();
    EXPECT_EQ(game::GhostSkin::instance->currentSkinMaterial, skins.front());
    EXPECT_EQ(Outlined(menu), (std::vector<bool>{true, false, false, false}));

    menu.Find("CrimsonGhost").GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(game::GhostSkin::instance->currentSkinMaterial, skins[1]);
    EXPECT_EQ(Outlined(menu), (std::vector<bool>{false, true, false, false}));
    const engine::Color shown = menu.Find("SkinImage").GetComponent<engine::Image>()->color;
    EXPECT_EQ(shown.r, skins[1]->GetColor("_Color").r);
    EXPECT_EQ(shown.g, skins[1]->GetColor("_Color").g);
}

TEST(GhostSkinPage, TwoButtonsOfOneSkinAreBothOutlinedOnOpeningButOnlyTheClickedOneAfterAClick) {
    MenuFixture menu(TutorialCleared());
    auto& manager = *game::GhostSkinManager::instance;
    game::GhostSkin::instance->currentSkinMaterial = game::GhostSkinPage::Skins()[2];
    // The fourth button now carries the third one's skin. RefreshOutline goes by material and
    // marks both, whereas a click marks the pressed button alone.
    menu.Find("ShadowGhost").GetComponent<game::GhostSkinUI>()->skinMaterial = game::GhostSkinPage::Skins()[2];
    manager.RefreshOutline();
    EXPECT_EQ(Outlined(menu), (std::vector<bool>{false, false, true, true}));
    menu.Find("ShadowGhost").GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Outlined(menu), (std::vector<bool>{false, false, false, true}));

    // A newly made material is shared with no button, so the refresh has to clear the outline left
    // by the click.
    game::GhostSkin::instance->currentSkinMaterial = std::make_shared<engine::Material>("Other", engine::MaterialPreset::SkinTint);
    manager.RefreshOutline();
    EXPECT_EQ(Outlined(menu), (std::vector<bool>{false, false, false, false})) << "a skin of no button";
}

// The inner block destroys the first menu before the second is built, which makes the second a new
// launch. The choice is not carried over, so the first skin is current again.
TEST(GhostSkinPage, TheChosenSkinReachesTheRunsAfterimagesAndARestartBeginsAtTheDefault) {
    {
        MenuFixture menu(TutorialCleared());
        menu.Find("GoldGhost").GetComponent<engine::Button>()->onClick.Invoke();
        menu.world.LoadScene("03.Ingame");
        menu.Frames(3);
        ASSERT_EQ(menu.world.ActiveSceneName(), "03.Ingame");
        // An afterimage taken from the pool in the run scene must already have the material picked
        // in the menu.
        engine::SceneObject* afterimage = game::ObjectPool::SpawnFromPool("Ghost", {0.0f, 0.0f, 0.0f});
        ASSERT_NE(afterimage, nullptr);
        EXPECT_EQ(afterimage->GetComponent<engine::SpriteRenderer>()->material, game::GhostSkinPage::Skins()[2]);
    }
    MenuFixture restarted(TutorialCleared());
    EXPECT_EQ(game::GhostSkin::instance->currentSkinMaterial, game::GhostSkinPage::Skins().front());
    EXPECT_EQ(Outlined(restarted), (std::vector<bool>{true, false, false, false}));
}

}  // namespace
