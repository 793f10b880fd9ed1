/*
 * Builds the ghost skin section: a preview picture and a grid of buttons, each with an outline
 * behind it. Skins makes one tinted material per row of kSkins, and Build walks the same rows, so
 * index i gives the material, name and tint of one button. A click goes to that button's
 * GhostSkinUI, while the returned GhostSkinManager holds the preview image and the list of
 * buttons.
 */
#include "game/content/GhostSkinPage.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/MenuWidgets.h"
#include "game/menu/GhostSkinManager.h"
#include "game/menu/GhostSkinUI.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;

struct SkinRow {
    const char* name;
    Color tint;
};

constexpr SkinRow kSkins[] = {
    {"SkyGhost", Color(0.55f, 0.8f, 1.0f)},
    {"CrimsonGhost", Color(1.0f, 0.35f, 0.35f)},
    {"GoldGhost", Color(1.0f, 0.85f, 0.3f)},
    {"ShadowGhost", Color(0.45f, 0.3f, 0.7f)},
};

constexpr float kButtonSize = 150.0f;

}  // namespace

// The static list is filled on the first call and kept until the program ends, so later calls
// return the same material pointers. Building new materials per call would break the comparison by
// identity, even with equal names and tints.
const std::vector<std::shared_ptr<engine::Material>>& GhostSkinPage::Skins() {
    // Shared by every world: the holder and the buttons compare skins by identity.
    static const std::vector<std::shared_ptr<engine::Material>> skins = [] {
        std::vector<std::shared_ptr<engine::Material>> made;
        for (const SkinRow& row : kSkins) {
            auto material = std::make_shared<engine::Material>(row.name, engine::MaterialPreset::SkinTint);
            material->SetColor("_Color", row.tint);
            made.push_back(std::move(material));
        }
        return made;
    }();
    return skins;
}

GhostSkinManager& GhostSkinPage::Build(SceneObject& content, engine::SpriteCache& sprites) {
    MenuWidgets::Label(content, "SkinTitle", "GHOST SKIN", MenuWidgets::Top, {0.0f, -20.0f}, {1000.0f, 90.0f}, 56);
    SceneObject& frame = MenuWidgets::Box(content, "SkinPreviewFrame", {0.0f, 1.0f}, {60.0f, -130.0f},
                                          {300.0f, 300.0f}, Color::FromBytes(20, 28, 44));
    auto* image = MenuWidgets::Picture(frame, "SkinImage", sprites, "Ninja.svg", {}, {260.0f, 260.0f})
                      .GetComponent<engine::Image>();

    auto* manager = content.AddComponent<GhostSkinManager>();
    manager->skinImage = image;
    const auto& skins = Skins();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        // Two columns, filled row by row: i = 3 gives x = 420 + 200 = 620 and y = -150 - 180 =
        // -330. Buttons of 150 leave gaps of 50 across and 30 down.
        const engine::Vector2 at{420.0f + static_cast<float>(i % 2) * 200.0f, -150.0f - static_cast<float>(i / 2) * 180.0f};
        // Starting 10 units up and left and measuring 170 against the button's 150, the outline
        // shows as an even border of 10. It is created before the button so that it lies behind
        // it.
        SceneObject& outline = MenuWidgets::Box(content, (std::string(kSkins[i].name) + "Outline").c_str(), {0.0f, 1.0f},
                                                at - engine::Vector2{10.0f, -10.0f},
                                                {kButtonSize + 20.0f, kButtonSize + 20.0f}, Color::White());
        outline.SetActive(false);
        // The click callback is left empty because its target, the GhostSkinUI, can only be added
        // once the button exists; the listener follows below.
        SceneObject& button = MenuWidgets::Button(content, kSkins[i].name, "", {0.0f, 1.0f}, at,
                                                  {kButtonSize, kButtonSize}, kSkins[i].tint, {});
        auto* ui = button.AddComponent<GhostSkinUI>();
        ui->skinMaterial = skins[i];
        ui->outLine = &outline;
        engine::Handle<GhostSkinUI> target = ui;
        button.GetComponent<engine::Button>()->onClick.AddListener([target] { target->SkinChange(); });
        manager->skinButton.emplace_back(button.GetComponent<engine::Button>());
    }
    return *manager;
}

}  // namespace game
