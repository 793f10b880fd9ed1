/*
 * Counts kills and moves one reused label to each of them; without a label the counting still
 * works.
 */
#include "game/flow/ComboManager.h"

#include <string>

#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "game/services/WorldText.h"

namespace game {

engine::StrongHandle<ComboManager> ComboManager::instance;

void ComboManager::OnCreate() {
    instance = this;
    if (!comboText) {
        return;
    }
    comboText->text = std::to_string(currentCombo);
    comboText->GetObject().SetActive(false);
}

void ComboManager::ComboAdd(engine::Transform& pos) {
    // Saturating, so the count stays at the largest int instead of overflowing.
    currentCombo = engine::MathUtil::SaturatingAdd(currentCombo, 1);
    if (!comboText) {
        return;
    }
    engine::SceneObject& label = comboText->GetObject();
    label.GetTransform().SetPosition(pos.Position() + engine::Vector3{0.0f, 0.5f, 0.0f});
    // Switching on a label that is already showing would change nothing, so it goes off first.
    label.SetActive(false);
    label.SetActive(true);
    comboText->text = std::to_string(currentCombo);
}

}  // namespace game
