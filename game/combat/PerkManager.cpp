/*
 * Runs a perk offer from the draw to the effect. PerkPanelActiveTrue opens the panel and
 * GenerateThree draws three perks; routines then clear the old cards, spawn the new ones and spin
 * their icons. A click on a card starts OnSelectAnimation, which applies the perk, adds its badge
 * and closes the panel. The time scale is 0 while the panel is up, so these routines count
 * unscaled time. Chosen perks go into _selectedPerks, which later draws leave out, while their
 * effects live on in activePerks, the swipe and the ally objects.
 */
#include "game/combat/PerkManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/Time.h"
#include "game/combat/CameraShake.h"
#include "game/combat/PerkLook.h"
#include "game/combat/Pet.h"
#include "game/combat/Swipe.h"
#include "game/services/AudioManager.h"
#include "game/services/Singleton.h"

namespace game {
namespace {

// One row ties a perk id to its flag. ApplyPerkEffect compares the whole id, so the text must
// equal PerkData::id exactly or the perk sets no flag.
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
    // The filter dereferences each entry, so the pool must hold no null.
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(candidates),
                 [grade](const auto& perk) { return perk->grade == grade; });
    // Falling back to the whole pool keeps the result non-empty for a non-empty pool; the callers
    // index into it without a check.
    return candidates.empty() ? pool : candidates;
}

constexpr int kPriority = 128;

// With the time scale at 0 the scaled delta is 0 as well, and the loops below would never reach
// their end.
float RealDelta() { return engine::Time::UnscaledDeltaTime(); }

engine::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

engine::Vector3 Blend(engine::Vector3 from, engine::Vector3 to, float k) { return from + (to - from) * k; }

void SetScale(engine::SceneObject& object, engine::Vector3 scale) { object.GetTransform().SetLocalScale(scale); }

// Reusing a component that is already there keeps repeated offers from adding another canvas group
// to the panel each time.
template <class T>
T& GetOrAdd(engine::SceneObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr ? *found : *object.AddComponent<T>();
}

void PlaySound(engine::Vector3 position, const char* soundName, float minPitch, float maxPitch) {
    if (AudioManager::instance.IsAlive()) {
        AudioManager::instance->PlaySound(position, soundName, engine::Random::Range(minPitch, maxPitch), 1.0f,
                                          nullptr, kPriority);
    }
}

// Children from the last to the first: disabled, then destroyed.
void DestroyChildren(engine::SceneObject& parent) {
    const auto children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->SetActive(false);
        parent.GetWorld().Destroy(**child);
    }
}

}  // namespace

engine::StrongHandle<PerkManager> PerkManager::instance;

// Built on the first call and kept from then on. The grade label and the badge outline both read
// their colour here, so the two agree.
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
    // Written again in each frame, so a time scale set elsewhere while the panel is up lasts only
    // until the next call.
    if (isPerkPanel) {
        engine::Time::SetTimeScale(0.0f);
    }
}

// With several flags joined in one argument, owning a single one of them is enough: Electric |
// Boom is 3, and with only Boom (2) owned, 3 & 2 is 2, so the answer is true.
bool PerkManager::HasPerk(PerkFlag flag) const { return (activePerks & flag) != PerkFlag::None; }

void PerkManager::AddPerkFlag(PerkFlag flag) { activePerks = activePerks | flag; }

// Clears just the given bit: with Electric and Bleeding owned (5), removing Bleeding (4) leaves 1.
// Removing a flag that is not owned changes nothing.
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

void PerkManager::GenerateThree() {
    _spawnedPerkCards.clear();
    // An offer that cannot be made closes the panel: the run must not stay paused for good.
    if (perkPrefab.empty() || !GetWorld().HasTemplate(perkPrefab) || !spawnParent) {
        engine::Log::Error("perkPrefab/spawnParent 미할당");
        PerkPanelActiveFalse();
        return;
    }
    if (std::none_of(data.begin(), data.end(), [](const auto& perk) { return perk != nullptr; })) {
        engine::Log::Error("PerkData가 없습니다.");
        PerkPanelActiveFalse();
        return;
    }
    // Ends the spawn, spin, pop and selection routines of an earlier offer, which could otherwise
    // still add or change cards beside the new ones. It must come before the StartRoutine below,
    // or it would end the new offer too.
    StopAllRoutines();
    // A choice cut short by this offer must not keep the new cards from being chosen.
    _isSelecting = false;
    Perks picks = PickThreeRespectingHistory();
    // Null picks come up when no perk in data is left to offer and attackPowerUpdata is not set;
    // PickThreeRespectingHistory then returns three nulls.
    if (std::find(picks.begin(), picks.end(), nullptr) != picks.end()) {
        engine::Log::Error("[PerkManager] 제시할 퍼크가 없습니다 (attackPowerUpdata 미할당).");
        PerkPanelActiveFalse();
        return;
    }
    StartRoutine(GenerateThreeRoutine(std::move(picks)));
}

// Takes the picks by value, because the routine goes on after GenerateThree has returned and a
// reference to that method's local list would dangle after the first wait.
engine::Routine PerkManager::GenerateThreeRoutine(Perks picks) {
    DestroyChildren(*spawnParent);
    // Keeps the removal of the old cards and the arrival of the new ones apart, as both use the
    // same parent and the new sibling indices count from 0.
    co_await engine::EndOfFrame();
    co_await SpawnSequence(std::move(picks));
}

engine::Routine PerkManager::SpawnSequence(Perks picks) {
    // The middle card first, then the left, then the right; sibling order stays the pick order.
    constexpr int kOrder[] = {1, 0, 2};
    for (int k = 0; k < 3; ++k) {
        const int index = kOrder[k];
        const std::shared_ptr<const PerkData>& perk = picks[static_cast<std::size_t>(index)];
        engine::SceneObject* card = GetWorld().Instantiate(perkPrefab, spawnParent.Get());
        if (card == nullptr) {
            // A failed spawn ends the sequence; cards already placed stay and can still be chosen.
            co_return;
        }
        _spawnedPerkCards.emplace_back(card);
        card->GetTransform().SetSiblingIndex(index);
        ApplyPerkToInstance(*card, perk);
        // The delay follows the spawn order, not the place: the middle card spins at once, the
        // left one waits one spinStagger and the right one two, each counted from that card's own
        // spawn.
        StartSpinOn(*card, perk->perkIcon, spinStagger * static_cast<float>(k));
        if (playPopAnimation && card->GetComponent<engine::RectTransform>() != nullptr) {
            StartRoutine(Pop(card));
        }
        if (k < 2) {
            co_await engine::WaitRealSeconds(spawnInterval);
        }
    }
}

void PerkManager::ShowGrade(engine::SceneObject& root, Grade grade) const {
    engine::Text* label = PerkLook::Label(root, "GradeText");
    if (label == nullptr) {
        return;
    }
    const auto look = GradeMap().find(grade);
    // A grade outside the four shows its number in plain white.
    if (look == GradeMap().end()) {
        label->text = std::to_string(static_cast<int>(grade));
        label->color = engine::Color::White();
        return;
    }
    label->text = useKoreanLabels ? look->second.korean : look->second.english;
    label->color = look->second.color;
}

void PerkManager::ApplyPerkToInstance(engine::SceneObject& go, const std::shared_ptr<const PerkData>& perk) {
    PerkLook::SetText(go, "NameText", perk->name);
    PerkLook::SetText(go, "DescriptionText", perk->perkDescription);
    // Only makes the picture visible. Its sprite is set by SpinIcon, which ends on the perk's own
    // icon.
    PerkLook::PrepareIcon(go, "Icon");
    ShowGrade(go, perk->grade);
    EnableGradeEffect(go, perk->grade);

    engine::SceneObject* selectObject = go.FindDescendant("SelectButton");
    engine::Button* button = selectObject != nullptr ? selectObject->GetComponent<engine::Button>() : nullptr;
    // A template without a "SelectButton" child may carry the button on its root, so that the
    // whole card is clickable.
    if (button == nullptr) {
        button = go.GetComponent<engine::Button>();
    }
    if (button == nullptr) {
        engine::Log::Warning("[PerkManager] Button을 찾지 못해 선택 이벤트를 연결하지 못했습니다.");
        return;
    }
    SetSelectButtonColor(*button, perk->grade);
    // Emptied before the three listeners are added, so one click starts one selection.
    button->onClick.RemoveAllListeners();
    const engine::Handle<PerkManager> self = this;
    const Card card = &go;
    // The card is captured as a handle, which OnSelectAnimation tests before use. The perk is
    // captured as a shared pointer, so its data lives at least as long as this listener.
    button->onClick.AddListener([self, card, perk] { self->StartRoutine(self->OnSelectAnimation(card, perk)); });
    button->onClick.AddListener([self] {
        if (self->swipe && self->swipe->Flash) {
            // Switched off first so that a flash that is still active is enabled afresh and not
            // merely left on.
            self->swipe->Flash->SetActive(false);
            self->swipe->Flash->SetActive(true);
        }
    });
    button->onClick.AddListener([self] {
        const engine::Vector3 here = self->GetTransform().Position();
        PlaySound(here, "공격", 1.0f, 1.05f);
        PlaySound(here, "크리티컬2", 1.1f, 1.2f);
    });
}

void PerkManager::EnableGradeEffect(engine::SceneObject& root, Grade grade) {
    // All three are hidden before one is shown, so it does not matter which effects the template
    // has switched on. A Normal card ends up with none.
    for (const char* name : {"Mythic", "Legendary", "Rare"}) {
        if (engine::SceneObject* effect = root.FindDescendant(name)) {
            effect->SetActive(false);
        }
    }
    const char* shown = grade == Grade::Rare        ? "Rare"
                        : grade == Grade::Legendary ? "Legendary"
                        : grade == Grade::Mythic    ? "Mythic"
                                                    : nullptr;
    if (shown == nullptr) {
        return;
    }
    if (engine::SceneObject* effect = root.FindDescendant(shown)) {
        effect->SetActive(true);
    }
}

void PerkManager::SetSelectButtonColor(engine::Button& btn, Grade grade) const {
    // The cast gives null for a missing target graphic or one that is not an Image; such a button
    // keeps its look.
    if (auto* image = dynamic_cast<engine::Image*>(btn.targetGraphic.Get())) {
        PerkLook::SetGradeSprite(*image, grade, {normalSprite, rareSprite, legendarySprite, mythicSprite});
    }
}

void PerkManager::StartSpinOn(engine::SceneObject& go, std::shared_ptr<const engine::Sprite> target, float delay) {
    engine::Image* icon = PerkLook::Picture(go, "Icon");
    if (icon == nullptr) {
        return;
    }
    icon->SetEnabled(true);
    StartRoutine(SpinIcon(icon, std::move(target), delay));
}

std::vector<std::shared_ptr<const engine::Sprite>> PerkManager::GetSpinPool() const {
    std::vector<std::shared_ptr<const engine::Sprite>> pool;
    const auto add = [&pool](const std::shared_ptr<const engine::Sprite>& sprite) {
        // Each sprite enters once, so perks that share an icon do not make it come up more often:
        // icons A, A and B give the pool A, B.
        if (sprite && std::find(pool.begin(), pool.end(), sprite) == pool.end()) {
            pool.push_back(sprite);
        }
    };
    // Designer-set spin sprites replace the perk icons altogether; the two sources are never
    // mixed.
    if (!spinSprites.empty()) {
        std::for_each(spinSprites.begin(), spinSprites.end(), add);
        return pool;
    }
    for (const auto& perk : data) {
        if (perk) {
            add(perk->perkIcon);
        }
    }
    return pool;
}

engine::Routine PerkManager::SpinIcon(engine::Handle<engine::Image> img, std::shared_ptr<const engine::Sprite> target,
                                      float delay) {
    if (!img) {
        co_return;
    }
    if (delay > 0.0f) {
        co_await engine::WaitRealSeconds(delay);
    }
    std::vector<std::shared_ptr<const engine::Sprite>> pool = GetSpinPool();
    // With no icon to end on, or nothing to spin through, the final state is set at once.
    if (!target || pool.empty()) {
        img->sprite = target;
        co_return;
    }
    // The final icon joins the pool, so it can also flash by during the spin.
    if (std::find(pool.begin(), pool.end(), target) == pool.end()) {
        pool.push_back(target);
    }
    // `t` is the time spun so far and decides the end; `acc` is the time not yet used up by sprite
    // changes.
    float t = 0.0f;
    float acc = 0.0f;
    while (true) {
        // Tested before the division below, so a spinDuration of 0 settles in the first pass and
        // never divides by zero.
        if (t >= spinDuration) {
            img->sprite = target;
            if (popOnSettle && img->GetObject().GetComponent<engine::RectTransform>() != nullptr) {
                StartRoutine(Pop(&img->GetObject()));
            }
            co_return;
        }
        const float u = engine::MathUtil::Clamp01(t / spinDuration);
        // The rate moves quickly at first and then levels off. With the usual cubic ease-out,
        // 0.875 of the change is done at half time: going from 20 to 4 Hz, the rate is then 6 Hz.
        const float hz = spinStartHz + (spinEndHz - spinStartHz) * engine::MathUtil::Clamp01(engine::MathUtil::EaseOutCubic(u));
        // The lower bound keeps the interval positive. A rate of 0 would divide by zero, and a
        // negative one would make the inner loop below run without end.
        const float interval = 1.0f / std::max(hz, 0.001f);
        acc += RealDelta();
        // A long frame may cover several changes, and the remainder is carried over: with an
        // interval of 0.05 s and 0.12 s gathered, the sprite changes twice and about 0.02 s stays.
        while (acc >= interval) {
            acc -= interval;
            img->sprite = pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
        }
        t += RealDelta();
        co_await engine::NextFrame();
    }
}

// Grows from 0.85 to 1.08 in 0.07 s, fast and then slowing, and sinks back to 1 in 0.06 s. Half
// way through the growth k is 0.75, which gives 0.85 + 0.23 * 0.75 = 1.0225. The scale is
// overwritten, not multiplied, so the object ends at 1 whatever its template had.
engine::Routine PerkManager::Pop(engine::Handle<engine::SceneObject> rt) {
    if (!rt) {
        co_return;
    }
    SetScale(*rt, Uniform(0.85f));
    float t = 0.0f;
    constexpr float kGrow = 0.07f;
    while (t < kGrow) {
        t += RealDelta();
        const float u = t / kGrow;
        const float k = 1.0f - (1.0f - u) * (1.0f - u);
        SetScale(*rt, Uniform(0.85f + (1.08f - 0.85f) * k));
        co_await engine::NextFrame();
    }
    t = 0.0f;
    constexpr float kSettle = 0.06f;
    while (t < kSettle) {
        t += RealDelta();
        const float u = t / kSettle;
        SetScale(*rt, Uniform(1.08f + (1.0f - 1.08f) * u * u));
        co_await engine::NextFrame();
    }
    // The last pass of the loop can run with u above 1, so the exact resting size is set here.
    SetScale(*rt, Uniform(1.0f));
}

engine::Routine PerkManager::OnSelectAnimation(Card selected, std::shared_ptr<const PerkData> perk) {
    // A second click during the animation ends here, so one offer gives one perk. The flag is
    // needed besides the disabled buttons, since the listeners start this routine without a check
    // of their own.
    if (_isSelecting) {
        co_return;
    }
    _isSelecting = true;
    for (const Card& card : _spawnedPerkCards) {
        if (engine::Button* button = card ? card->GetComponentInChildren<engine::Button>(true) : nullptr) {
            button->interactable = false;
        }
    }
    struct Other {
        Card card;
        engine::Vector3 from;
        engine::Handle<engine::CanvasGroup> group;
    };
    std::vector<Other> others;
    for (const Card& card : _spawnedPerkCards) {
        if (card && card != selected) {
            // The scale is read now, not assumed to be 1, because a card may be chosen while
            // others are still popping; blending from the real value avoids a jump.
            others.push_back({card, card->GetTransform().LocalScale(), &GetOrAdd<engine::CanvasGroup>(*card)});
        }
    }
    const engine::Vector3 from = selected ? selected->GetTransform().LocalScale() : Uniform(1.0f);
    constexpr float kDuration = 0.28f;
    float t = 0.0f;
    while (t < kDuration) {
        t += RealDelta();
        const float e = engine::MathUtil::Clamp01(engine::MathUtil::EaseOutCubic(t / kDuration));
        if (selected) {
            SetScale(*selected, Blend(from, Uniform(1.1f), e));
        }
        for (const Other& other : others) {
            if (other.card) {
                SetScale(*other.card, Blend(other.from, Uniform(0.8f), e));
            }
            if (other.group) {
                // Fades the cards that were not chosen to 0.35, not to nothing, so they stay
                // visible until the whole panel fades.
                other.group->alpha = 1.0f - 0.65f * e;
            }
        }
        co_await engine::NextFrame();
    }
    if (selected) {
        SetScale(*selected, Uniform(1.1f));
    }
    // Applied after the card animation and before the panel closes, so the effect is in place by
    // the time the game can run again.
    OnSelectPerk(perk);
    co_await ClosePanelAnimation();
    // Released only once the panel is closed. If a new offer stops this routine earlier,
    // GenerateThree clears the flag instead.
    _isSelecting = false;
}

engine::Routine PerkManager::ClosePanelAnimation() {
    engine::CanvasGroup& cg = GetOrAdd<engine::CanvasGroup>(*perkPanel);
    const float a0 = cg.alpha;
    const engine::Vector3 s0 = perkPanel->GetTransform().LocalScale();
    constexpr float kDuration = 0.25f;
    float t = 0.0f;
    while (t < kDuration) {
        t += RealDelta();
        // The square makes the fade start slowly: at half time k is 0.25, so the alpha is still
        // three quarters of its start value. The cap stops a long last frame from overshooting.
        const float k = std::min(1.0f, (t / kDuration) * (t / kDuration));
        cg.alpha = a0 * (1.0f - k);
        SetScale(*perkPanel, Blend(s0, Uniform(0.9f), k));
        co_await engine::NextFrame();
    }
    // The order matters: the panel is first invisible, then switched off, and only then gets its
    // full size and alpha back. Restoring them earlier would show the panel again for a moment,
    // and leaving them out would open the next offer transparent.
    cg.alpha = 0.0f;
    PerkPanelActiveFalse();
    SetScale(*perkPanel, Uniform(1.0f));
    cg.alpha = 1.0f;
}

void PerkManager::ClearSpawned() {
    if (spawnParent) {
        DestroyChildren(*spawnParent);
    }
}

void PerkManager::CreateAcquiredPerkBadge(const std::shared_ptr<const PerkData>& perk) {
    if (!perk) {
        return;
    }
    engine::SceneObject* badge = GetWorld().Instantiate(acquiredPerkPrefabs, acquiredPerkPrefabsGroup.Get());
    if (badge == nullptr) {
        return;
    }
    engine::SceneObject* iconObject = badge->FindDescendant("icon");
    engine::Image* icon = PerkLook::PrepareIcon(*badge, "icon");
    if (icon != nullptr) {
        icon->sprite = perk->perkIcon;
    } else {
        engine::Log::Warning("[PerkManager] 배지 프리팹에서 'icon' Image를 찾지 못했습니다.");
    }
    PerkLook::SetText(*badge, "NameText", perk->name);
    PerkLook::SetText(*badge, "DescriptionText", perk->perkDescription);
    ShowGrade(*badge, perk->grade);
    if (engine::Image* frame = PerkLook::Picture(*badge, "Frame")) {
        PerkLook::SetGradeSprite(*frame, perk->grade, {normalSprite, rareSprite, legendarySprite, mythicSprite});
    }
    // Decided by the child object, not by its Image: a badge whose "icon" child has no Image still
    // gets an outline, one without that child gets none.
    if (iconObject == nullptr) {
        return;
    }
    engine::Outline* outline = badge->GetComponentInChildren<engine::Outline>(true);
    if (outline == nullptr) {
        outline = badge->AddComponent<engine::Outline>();
    }
    const auto look = GradeMap().find(perk->grade);
    if (look != GradeMap().end()) {
        outline->effectColor = look->second.color;
    }
    // Compares the squared length, so an offset shorter than 0.001 counts as unset and gets the
    // default; a larger designer value stays.
    if (outline->effectDistance.SqrMagnitude() < 1e-6f) {
        outline->effectDistance = {2.0f, -2.0f};
    }
    outline->useGraphicAlpha = true;
}

// Makes the perks eligible for offers again but undoes nothing: the flags in activePerks and the
// changes to the swipe and the allies remain.
void PerkManager::ResetSelectedPerks() { _selectedPerks.clear(); }

PerkManager::Perks PerkManager::PickThreeRespectingHistory() const {
    const std::shared_ptr<const PerkData>& exempt = attackPowerUpdata;
    Perks pool;
    for (const auto& perk : data) {
        // The exempt perk is left out here and added further down, so that `eligible` counts only
        // perks that can be used up.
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
    // Counted without the exempt perk. With two perks left the pool has three entries, yet the
    // picks are drawn one by one and may repeat; from three on, the draw takes each entry at most
    // once.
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
        // The grade is rolled anew for each pick, against what is left in `work`. When the last
        // Rare perk has been taken, another Rare roll draws from all remaining perks with equal
        // chance.
        const Perks candidates = OfGradeOrAll(work, RollGradeByWeights());
        const auto chosen = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        result.push_back(chosen);
        // Removing the chosen entry keeps it from being drawn again; a pool smaller than `count`
        // simply gives a shorter result.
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

// Weights are relative and need not add up to 100; a negative one counts as 0, and without a
// positive weight the result is Normal. With weights 60, 25, 10 and 5, a roll of 70 is past 60 but
// below 85, so the grade is Rare.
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
    // The attack-power perk stays out of the history, so it can be offered and taken again, with a
    // further badge each time.
    if (perk != attackPowerUpdata) {
        _selectedPerks.insert(perk);
    }
    ApplyPerkEffect(*perk);
    CreateAcquiredPerkBadge(perk);
}

void PerkManager::PerkPanelActiveFalse() {
    perkPanel->SetActive(false);
    perkPanelBlack->SetActive(false);
    // Drops only the handles. The card objects stay under spawnParent until the next offer or
    // ClearSpawned destroys them.
    _spawnedPerkCards.clear();
    // A game-over, clear or pause panel that came up meanwhile still holds the game.
    if (OtherPauseHolds()) {
        return;
    }
    // Must be cleared along with the time scale, as OnFrame would otherwise set the scale back to
    // 0 in the next frame.
    isPerkPanel = false;
    engine::Time::SetTimeScale(1.0f);
}

bool PerkManager::OtherPauseHolds() const {
    // Handles that are not set are skipped, and an empty list holds nothing, so the game then
    // resumes.
    return std::any_of(otherPausePanels.begin(), otherPausePanels.end(),
                       [](const engine::Handle<engine::SceneObject>& panel) { return panel && panel->IsActiveInScene(); });
}

void PerkManager::ApplyPerkEffect(const PerkData& perk) {
    engine::Log::Info("[PerkEffect] " + perk.name + " 효과 적용됨.");
    const std::string_view id = perk.id;
    // The flag comes first, then the chain below makes the one-time value changes. The two are
    // independent: an id may be in both, such as "무식한힘", and one found in neither only leaves its
    // log line.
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
        // Halves the attack power as it stands, so the order of choices counts: from 100, taking
        // "무식한힘" first gives 160 and then 80, taking it afterwards gives 50 and then 110.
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
        // Does not look at whether a pet is active, so the rate also changes on pet objects that
        // have not been enabled yet.
        HalvePetFireRate(pet);
        HalvePetFireRate(icePet);
        HalvePetFireRate(daggerPet);
    }
}

void PerkManager::EnableAlly(const engine::Handle<engine::SceneObject>& ally, const char* name) const {
    if (!ally) {
        // The choice still counts: the perk is already in the history and OnSelectPerk goes on to
        // add its badge.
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
    // Works on the current value, so repeated calls build up: 1 becomes 0.5, then 0.25.
    shooter->fireRate *= 0.5f;
}

}  // namespace game
