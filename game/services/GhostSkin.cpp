/*
 * Keeps one lasting holder of the ghost skin and tints the menu preview with a material's _Color,
 * or white when no material is given.
 */
#include "game/services/GhostSkin.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/services/Singleton.h"

namespace game {

engine::StrongHandle<GhostSkin> GhostSkin::instance;

void GhostSkin::OnCreate() { Singleton::ClaimPersistent(instance, *this); }

void GhostSkin::SkinImageChange(const std::shared_ptr<engine::Material>& mat) {
    if (!skinImage) {
        return;
    }
    skinImage->color = mat ? mat->GetColor("_Color") : engine::Color::White();
}

}  // namespace game
