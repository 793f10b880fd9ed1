/*
 * Keeps the skin page's preview and outlines in step with the material held by the GhostSkin
 * service. Opening the page reads that choice back, and a button's click reports here to move the
 * outline.
 */
#include "game/menu/GhostSkinManager.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/GhostSkinUI.h"
#include "game/services/GhostSkin.h"

namespace game {

engine::StrongHandle<GhostSkinManager> GhostSkinManager::instance;

void GhostSkinManager::OnCreate() { instance = this; }

void GhostSkinManager::OnEnable() {
    // The service gets this page's image before the change call, so that the call has the current
    // preview to work on.
    GhostSkin::instance->skinImage = skinImage;
    GhostSkin::instance->SkinImageChange(GhostSkin::instance->currentSkinMaterial);
    RefreshOutline();
}

// One pass turns the chosen outline on and the others off. With a null selectedUI every outline
// goes off and the chosen material stays.
void GhostSkinManager::NotifySkinSelected(const GhostSkinUI* selectedUI) {
    for (const auto& button : skinButton) {
        GhostSkinUI* skin = button ? button->GetObject().GetComponent<GhostSkinUI>() : nullptr;
        if (skin == nullptr) {
            continue;
        }
        if (skin->outLine) {
            skin->outLine->SetActive(skin == selectedUI);
        }
        if (skin == selectedUI) {
            GhostSkin::instance->currentSkinMaterial = skin->skinMaterial;
        }
    }
}

void GhostSkinManager::RefreshOutline() {
    for (const auto& button : skinButton) {
        GhostSkinUI* skin = button ? button->GetObject().GetComponent<GhostSkinUI>() : nullptr;
        if (skin != nullptr && skin->outLine) {
            // Compares materials, not buttons, so two buttons sharing the chosen material are both
            // outlined here.
            skin->outLine->SetActive(skin->skinMaterial == GhostSkin::instance->currentSkinMaterial);
        }
    }
}

}  // namespace game
