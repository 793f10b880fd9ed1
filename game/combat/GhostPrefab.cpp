/*
 * Puts the chosen skin's material on the afterimage at enable time, so a later choice shows at the
 * next enable.
 */
#include "game/combat/GhostPrefab.h"

#include "engine/render/SpriteRenderer.h"
#include "game/services/GhostSkin.h"

namespace game {

void GhostPrefab::OnCreate() { spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void GhostPrefab::OnEnable() {
    if (GhostSkin::instance.IsAlive()) {
        spriteRenderer->material = GhostSkin::instance->currentSkinMaterial;
    }
}

}  // namespace game
