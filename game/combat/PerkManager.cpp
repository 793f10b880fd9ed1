#include "game/combat/PerkManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/combat/CameraShake.h"
#include "game/combat/Pet.h"
#include "game/combat/Swipe.h"
#include "game/services/Singleton.h"

namespace game {
namespace {

struct FlagPerk {
    std::string_view id;
    PerkFlag flag;
};

// The perks that own a flag; the two last also change the swipe's attack power.
constexpr FlagPerk kFlagPerks[] = {
    {"연쇄번개", PerkFlag::Electric},
    {"과즙폭발", PerkFlag::Boom},
    {"출혈", PerkFlag::Bleeding},
    {"파동참", PerkFlag::Waving},
    {"얼음칼날", PerkFlag::IceSword},
    {"빈틈의실", PerkFlag::CriticalArea},
    {"단검", PerkFlag::Dagger},
    {"치명타단검", PerkFlag::CriticalDagger},
    {"세번째일격", PerkFlag::ThreeAttackCrit},
    {"단검회수", PerkFlag::KillDagger},
    {"콤보마스터리", PerkFlag::ComboMaster},
    {"광전사", PerkFlag::ScreenEnemyPowerUp},
    {"잔상베기", PerkFlag::AfterimageSlash},
    {"무식한힘", PerkFlag::NotCritical},
    {"죽음의꽃", PerkFlag::DeathFlower},
};

// The perks of `pool` of grade `grade`, in pool order; all of them when none has it.
std::vector<std::shared_ptr<const PerkData>> OfGradeOrAll(const std::vector<std::shared_ptr<const PerkData>>& pool,
                                                          Grade grade) {
    std::vector<std::shared_ptr<const PerkData>> candidates;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(candidates),
                 [grade](const auto& perk) { return perk->grade == grade; });
    return candidates.empty() ? pool : candidates;
}

}  // namespace

engine::StrongHandle<PerkManager> PerkManager::instance;

const std::map<Grade, PerkManager::GradeLook>& PerkManager::GradeMap() {
    static const std::map<Grade, GradeLook> looks{
        {Grade::Normal, {"Common", "노멀", {0.5f, 0.5f, 0.5f, 1.0f}}},
        {Grade::Rare, {"Rare", "레어", {0.0f, 0.75f, 0.15f, 1.0f}}},
        {Grade::Legendary, {"Legendary", "레전더리", {0.7f, 0.3f, 1.0f, 1.0f}}},
        {Grade::Mythic, {"Mythic", "미딕", {1.0f, 0.25f, 0.25f, 1.0f}}},
    };
    return looks;
}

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

void PerkManager::ResetSelectedPerks() { _selectedPerks.clear(); }

PerkManager::Perks PerkManager::PickThreeRespectingHistory() const {
    const std::shared_ptr<const PerkData>& exempt = attackPowerUpdata;
    Perks pool;
    for (const auto& perk : data) {
        if (perk && perk != exempt && !_selectedPerks.contains(perk)) {
            pool.push_back(perk);
        }
    }
    const std::size_t eligible = pool.size();
    if (eligible == 0) {
        return {exempt, exempt, exempt};
    }
    if (exempt) {
        pool.push_back(exempt);
    }
    if (eligible >= 3) {
        return GetRandomUniquePerksWeightedFromPool(pool, 3);
    }
    return {GetOneByWeightedGradeFromPool(pool), GetOneByWeightedGradeFromPool(pool),
            GetOneByWeightedGradeFromPool(pool)};
}

PerkManager::Perks PerkManager::GetRandomUniquePerksWeightedFromPool(const Perks& pool, int count) const {
    Perks work = pool;
    Perks result;
    for (int i = 0; i < count && !work.empty(); ++i) {
        const Perks candidates = OfGradeOrAll(work, RollGradeByWeights());
        const auto chosen = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        result.push_back(chosen);
        work.erase(std::find(work.begin(), work.end(), chosen));
    }
    return result;
}

std::shared_ptr<const PerkData> PerkManager::GetOneByWeightedGradeFromPool(const Perks& pool) const {
    Perks present;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(present), [](const auto& perk) { return perk != nullptr; });
    if (present.empty()) {
        return nullptr;
    }
    const Perks candidates = OfGradeOrAll(present, RollGradeByWeights());
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

Grade PerkManager::RollGradeByWeights() const {
    const float wN = std::max(weightNormal, 0.0f);
    const float wR = std::max(weightRare, 0.0f);
    const float wL = std::max(weightLegendary, 0.0f);
    const float wM = std::max(weightMythic, 0.0f);
    const float total = wN + wR + wL + wM;
    if (total <= 0.0f) {
        return Grade::Normal;
    }
    const float r = total * engine::Random::Value();
    if (r < wN) {
        return Grade::Normal;
    }
    if (r < wN + wR) {
        return Grade::Rare;
    }
    if (r < wN + wR + wL) {
        return Grade::Legendary;
    }
    return Grade::Mythic;
}

void PerkManager::OnSelectPerk(const std::shared_ptr<const PerkData>& perk) {
    engine::Log::Info(perk->name + " 선택.");
    if (perk != attackPowerUpdata) {
        _selectedPerks.insert(perk);
    }
    ApplyPerkEffect(*perk);
}

void PerkManager::PerkPanelActiveFalse() {
    perkPanel->SetActive(false);
    perkPanelBlack->SetActive(false);
    isPerkPanel = false;
    _spawnedPerkCards.clear();
    engine::Time::SetTimeScale(1.0f);
}

void PerkManager::ApplyPerkEffect(const PerkData& perk) {
    engine::Log::Info("[PerkEffect] " + perk.name + " 효과 적용됨.");
    const std::string_view id = perk.id;
    for (const FlagPerk& owned : kFlagPerks) {
        if (owned.id == id) {
            AddPerkFlag(owned.flag);
        }
    }
    if (id == "무식한힘") {
        swipe->attackPower += 60.0f;
    } else if (id == "죽음의꽃") {
        swipe->attackPower -= 20.0f;
    } else if (id == "치명집중") {
        swipe->criticalMagnification = 6.0f;
        swipe->attackPower *= 0.5f;
    } else if (id == "치명강화") {
        swipe->criticalPlusDamage += 20.0f;
    } else if (id == "공격력증가") {
        swipe->attackPower += 5.0f;
    } else if (id == "매의눈") {
        swipe->SwipeTimeUp(1);
    } else if (id == "이도류") {
        swipe->SwipeCountUp(1);
    } else if (id == "삼도류") {
        swipe->SwipeCountUp(2);
    } else if (id == "사도류") {
        swipe->SwipeCountUp(3);
    } else if (id == "요정소환") {
        EnableAlly(pet, "pet");
    } else if (id == "얼음요정") {
        EnableAlly(icePet, "icePet");
    } else if (id == "단검요정") {
        EnableAlly(daggerPet, "daggerPet");
    } else if (id == "그림자분신술") {
        EnableAlly(shadowNinja, "shadowNinja");
    } else if (id == "요정폭주") {
        HalvePetFireRate(pet);
        HalvePetFireRate(icePet);
        HalvePetFireRate(daggerPet);
    }
}

void PerkManager::EnableAlly(const engine::Handle<engine::SceneObject>& ally, const char* name) const {
    if (!ally) {
        engine::Log::Warning(std::string("[PerkManager] ") + name + " is not set: the ally perk enables nothing.");
        return;
    }
    ally->SetActive(true);
}

void PerkManager::HalvePetFireRate(const engine::Handle<engine::SceneObject>& petObject) const {
    Pet* shooter = petObject ? petObject->GetComponent<Pet>() : nullptr;
    if (shooter == nullptr) {
        engine::Log::Warning("[PerkManager] a pet object without a Pet: its fire rate stays.");
        return;
    }
    shooter->fireRate *= 0.5f;
}

}  // namespace game
