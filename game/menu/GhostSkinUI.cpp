/*
 * A click stores the material, updates the preview, then has the page move its outline to this
 * button.
 */
#include "game/menu/GhostSkinUI.h"

#include "game/menu/GhostSkinManager.h"
#include "game/services/GhostSkin.h"

namespace game {

void GhostSkinUI::SkinChange() {
    GhostSkin::instance->currentSkinMaterial = skinMaterial;
    GhostSkin::instance->SkinImageChange(skinMaterial);
    GhostSkinManager::instance->NotifySkinSelected(this);
}

}  // namespace game
