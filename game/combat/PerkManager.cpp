#include "game/combat/PerkManager.h"

#include "engine/core/Time.h"
#include "game/combat/CameraShake.h"
#include "game/services/Singleton.h"

namespace game {

engine::StrongHandle<PerkManager> PerkManager::instance;

void PerkManager::OnCreate() { Singleton::Claim(instance, *this); }

void PerkManager::OnFrame() {
    if (isPerkPanel) {
        engine::Time::SetTimeScale(0.0f);
    }
}

bool PerkManager::HasPerk(PerkFlag flag) const { return (activePerks & flag) != PerkFlag::None; }

void PerkManager::AddPerkFlag(PerkFlag flag) { activePerks = activePerks | flag; }

void PerkManager::RemovePerkFlag(PerkFlag flag) { activePerks = activePerks & ~flag; }

void PerkManager::PerkPanelActiveTrue() {
    if (CameraShake::instance.IsAlive()) {
        CameraShake::instance->StopShake(true);
    }
    perkPanel->SetActive(true);
    perkPanelBlack->SetActive(true);
    isPerkPanel = true;
    engine::Time::SetTimeScale(0.0f);
}

// No perk cards exist yet, so there is nothing to choose: the panel closes again at once rather
// than leaving the run paused for good.
void PerkManager::GenerateThree() { PerkPanelActiveFalse(); }

void PerkManager::PerkPanelActiveFalse() {
    perkPanel->SetActive(false);
    perkPanelBlack->SetActive(false);
    isPerkPanel = false;
    _spawnedPerkCards.clear();
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace game
