/*
 * Turns pointer input into sword strokes and runs the multi-target skill. OnFrame feeds the
 * pointer steps to Press, Hold and EndSwipe; Hold casts the stroke and RegisterCut only plans hits
 * in `hitOrderList`. Damage comes after the swipe has ended, by release, time limit or sheath
 * limit: StartHits gives a copy of the plan to one routine that moves the player and one that
 * applies the damage. SkillOn takes a separate path, marking targets first and striking them after
 * a delay, while `isSkilling` keeps swipes out. Both paths change the global time scale and must
 * set it back to 1.
 */
#include "game/combat/Swipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/combat/CameraShake.h"
#include "game/combat/ElectricChain.h"
#include "game/combat/Ghost.h"
#include "game/combat/Enemy.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Player.h"
#include "game/combat/SkillManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/StageManager.h"
#include "game/flow/TutorialManager.h"
#include "game/services/AndroidVibration.h"
#include "game/services/AudioManager.h"
#include "game/services/ObjectPool.h"
#include "game/services/Setting.h"

namespace game {
namespace {

constexpr float kSwipeTimeScale = 0.7f;
constexpr float kIdleResetSeconds = 2.0f;
// Shared by Cor_MovePlayerAlongHits and Cor_ApplyPendingDamages, which keep in step only because
// they wait equally long per hit.
constexpr float kHitInterval = 0.1f;
constexpr float kGhostSwordDelay = 0.2f;
constexpr float kSkillTimeScale = 0.1f;
// Real seconds: at a time scale of 0.1, one scaled second would last ten.
constexpr float kSkillWindUp = 1.0f;
constexpr float kSkillDamageFactor = 10.0f;
constexpr int kMultislashTutorialStep = 4;
constexpr int kPriority = 128;
constexpr engine::Color kGaugeFull{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kGaugeFilling{0.294f, 0.294f, 0.294f, 1.0f};

float Degrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }
float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

engine::Vector3 Flat(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }

// The enemy's identity as the per-swipe maps key it.
std::weak_ptr<const engine::Component> Key(const Enemy& enemy) { return enemy.shared_from_this(); }

// Shortest text that reads back as the same float: 3 for 3, 3.5 for 3.5.
std::string NumberText(float value) {
    // The shortest form of a float takes well under 32 characters, so to_chars cannot run out of
    // room here.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    return std::string(text, end);
}

bool Haptics() { return Setting::instance.IsAlive() && Setting::instance->isHaptic; }

void ShakeCamera(float intensity, float duration) {
    if (CameraShake::instance.IsAlive()) {
        CameraShake::instance->Shake(intensity, duration);
    }
}

// Unlike Haptics and ShakeCamera this has no fallback: a PerkManager must exist when it is called.
bool HasPerk(PerkFlag flag) { return PerkManager::instance->HasPerk(flag); }

// A hit still meant for the life in which it was planned.
bool SameLife(const Enemy* enemy, const Swipe::HitEntry& entry) {
    return enemy != nullptr && enemy->Life() == entry.life;
}

// A fruit the skill can still strike: there, shown, and not cut down yet.
bool Standing(const Enemy* enemy) {
    return enemy != nullptr && enemy->GetObject().IsActiveInScene() && enemy->currentHP > 0.0f;
}

}  // namespace

void Swipe::OnFirstFrame() {
    mainCam = engine::Camera::Main(GetWorld());
    if (swipeTrail) {
        swipeTrail->emitting = false;
    }
    // These are copies taken at the start. SwipeCountUp, for one, raises the copy here and leaves
    // the CurrencyManager's value alone.
    attackPower = CurrencyManager::instance->attackPower;
    criticalPlusDamage = CurrencyManager::instance->criticalPlusDamage;
    swipeCount = CurrencyManager::instance->swipeCount;
    // Until the tutorial is cleared the gauge starts at 47, so that fewer hits are needed to fill
    // it.
    currentSkillGage = CurrencyManager::instance->tutorialClear ? 0.0f : 47.0f;
    maxSkillGage = static_cast<float>(SkillManager::instance->maxAttackGage);
}

// While this holds, OnFrame drops the frame's pointer steps altogether; they are not kept for
// later.
bool Swipe::IsBlocked() const {
    return PerkManager::instance->isPerkPanel || GameManager::instance->isLastEffect || isSkilling ||
           (TutorialManager::instance.IsAlive() && TutorialManager::instance->isTutorial);
}

void Swipe::OnFrame() {
    if (IsBlocked()) {
        return;
    }
    const auto* input = GetWorld().GetSystem<engine::InputSystem>();
    if (input == nullptr || !input->State().HasPointer()) {
        return;
    }
    const engine::InputState& state = input->State();
    WalkPointer(state);
    if (state.IsPointerPressed() || state.WasPointerPressedThisFrame()) {
        // Real time, so the idle limit does not stretch while a swipe or the skill slows the game.
        lastInputTime = engine::Time::RealTime();
    }
    if (engine::Time::RealTime() - lastInputTime > kIdleResetSeconds) {
        IdleReset();
    }
}

void Swipe::WalkPointer(const engine::InputState& state) {
    using Kind = engine::PointerStep::Kind;
    // The held moves since the last press or release, cast as one frame's stretch of the stroke.
    std::vector<engine::Vector2> stroke;
    for (const engine::PointerStep& step : state.PointerSteps()) {
        if (step.kind == Kind::Press) {
            // Decided at the press and kept until a step that is no longer held: a drag that
            // begins on a control never turns into a swipe, even when it leaves the control.
            pressOnControl = IsControlAt(step.position);
            if (!pressOnControl) {
                Press(ToWorld(step.position));
            }
            continue;
        }
        if (pressOnControl) {
            pressOnControl = step.held;
            continue;
        }
        if (step.kind == Kind::Move) {
            if (step.held && isSwiping) {
                stroke.push_back(ToWorld(step.position));
            }
            continue;
        }
        // The moves before this release are cast first, so a stroke that starts and ends within
        // one frame still cuts.
        Hold(stroke);
        stroke.clear();
        // The forced release a 60 fps frame would already have made comes before this release.
        if (forceReleaseCoroutine.IsRunning()) {
            StopRoutine(forceReleaseCoroutine);
            ForceReleaseSwipe();
        }
        // Only a live swipe ends: a press that a gate swallowed, or a swipe the time limit already
        // ended, must not hand the last swipe's hits over a second time.
        if (isSwiping || forceEnded) {
            swipeEndWorldPos = Flat(ToWorld(step.position));
            EndSwipe();
        }
    }
    // Casts the moves that no release in this frame has used up. A held pointer without moves
    // gives a stretch to its current position, which still keeps `lastPos` and the object at the
    // pointer.
    if (state.IsPointerPressed() && isSwiping && !pressOnControl) {
        if (stroke.empty()) {
            stroke.push_back(GetWorldPos());
        }
        Hold(stroke);
    }
}

void Swipe::Press(engine::Vector2 p) {
    forceEnded = false;
    isSwiping = true;
    if (swipeTrail) {
        swipeTrail->emitting = true;
        swipeTrail->Clear();
        StartRoutine(Cor_TrailActive());
    }
    if (dimdImage) {
        dimdImage->SetActive(true);
    }
    lastPos = p;
    swipeStartWorldPos = Flat(p);
    swipeEndWorldPos = Flat(p);

    // The whole plan of the last swipe goes. Routines still working through it are not disturbed,
    // as StartHits gave them their own copy.
    hitOrderList.clear();
    currentSheathCount = 0;
    enemyCutCount.clear();
    enemyHitTimes.clear();
    plannedDamage.clear();

    engine::Time::SetTimeScale(kSwipeTimeScale);
    ToggleAllEnemyMidpoints(true);
    // The limit of an earlier swipe must not end this one.
    StopRoutine(autoEndCoroutine);
    autoEndCoroutine = StartRoutine(Cor_AutoEndSwipe());
}

void Swipe::Hold(const std::vector<engine::Vector2>& stroke) {
    if (stroke.empty() || !isSwiping) {
        return;
    }
    // The speed is the frame's: the whole stretch over the frame's scaled time, however many
    // samples it came in. Each sample is then cast as its own segment, in order.
    float travelled = 0.0f;
    engine::Vector2 from = lastPos;
    for (const engine::Vector2 point : stroke) {
        travelled += (point - from).Magnitude();
        from = point;
    }
    // Scaled time is shorter than real time during a swipe. At a scale of 0.7, moving 0.07 units
    // in a real 0.01 seconds counts as 0.07 / 0.007 = 10 units a second, not 7.
    swipeSpeed = travelled / engine::Time::DeltaTime();
    const bool fastEnough = swipeSpeed >= minSwipeSpeed;
    for (const engine::Vector2 point : stroke) {
        currentPos = point;
        swipeEndWorldPos = Flat(point);
        // Once the cuts reach the sheath limit the swipe is as good as released: later samples
        // of the frame would have come in frames after the forced release.
        if (fastEnough && !forceReleaseCoroutine.IsRunning()) {
            for (const engine::RaycastHit& hit :
                 engine::PhysicsWorld::Of(GetWorld()).LineCastAll(lastPos, currentPos)) {
                RegisterCut(hit);
            }
        }
        // A stroke too slow to cast is dropped, not carried into the next frame.
        lastPos = currentPos;
    }
    GetTransform().SetPosition(Flat(currentPos));
}

// Resets only the look and the two swipe flags. Planned hits are neither applied nor cleared here;
// the next press clears them.
void Swipe::IdleReset() {
    isSwiping = false;
    forceEnded = false;
    if (swipeTrail) {
        swipeTrail->emitting = false;
    }
    if (dimdImage) {
        dimdImage->SetActive(false);
    }
}

// Passes one crossing through the filters in turn: living enemy, cooldown, cuts per enemy,
// distance from the last cut, and health left after the damage already planned. What gets through
// is shown at once but only planned; Cor_ApplyPendingDamages deals the damage later.
void Swipe::RegisterCut(const engine::RaycastHit& hit) {
    if (hit.collider == nullptr) {
        return;
    }
    Enemy* enemy = hit.collider->GetObject().GetComponent<Enemy>();
    if (enemy == nullptr || enemy->currentHP <= 0.0f) {
        return;
    }
    const auto key = Key(*enemy);
    const float now = engine::Time::RealTime();
    if (const auto last = enemyHitTimes.find(key);
        last != enemyHitTimes.end() && now - last->second < enemyHitCooldown) {
        return;
    }
    // Written before the remaining filters run, so a crossing they drop still restarts the
    // cooldown.
    enemyHitTimes[key] = now;

    const auto counted = enemyCutCount.find(key);
    const int n = counted != enemyCutCount.end() ? counted->second : 0;
    if (n >= maxCutsPerEnemy) {
        return;
    }
    const engine::Vector2 point = hit.point;
    const engine::Vector2 dir = (currentPos - lastPos).Normalized();
    const float a = Degrees(std::atan2(dir.y, dir.x));
    if (!ShouldRegisterCut(enemy, Flat(point), Flat(dir))) {
        return;
    }
    const auto planned = plannedDamage.find(key);
    const float q = planned != plannedDamage.end() ? planned->second : 0.0f;
    // Stops planning once the earlier cuts should already kill. With 30 health and 20 per cut, the
    // first cut sees 30 and the second 10, so both count; the third sees -10 and is refused.
    if (enemy->currentHP - q <= 0.0f) {
        return;
    }
    // Asked only after the filters above, since IsCritical may advance `attackCount` and a refused
    // crossing must not use up a count.
    const bool k = IsCritical(*enemy);
    // An estimate for the health test above. The damage dealt is worked out anew in
    // Cor_ApplyPendingDamages, from the attack power of that moment.
    const float d = k ? attackPower * criticalMagnification + criticalPlusDamage : attackPower;
    if (d <= 0.0f) {
        return;
    }

    // Besides the effects, the sheath count depends on `stretchPrefab`: without it no cut is
    // counted and the sheath limit never ends the swipe.
    if (stretchPrefab) {
        if (Haptics()) {
            AndroidVibration::Vibrate(50, 255);
        }
        if (!enemy->isBossHead) {
            engine::Transform& fruit = enemy->GetTransform();
            engine::SceneObject* sheath = ObjectPool::SpawnFromPool("Sheath", fruit.Position(), fruit);
            PlaySound(GetTransform().Position(), "칼집", 1.0f, 1.05f);
            if (sheath != nullptr) {
                sheath->GetTransform().SetPosition(Flat(point));
                sheath->GetTransform().SetRotation(a + 90.0f);
            }
        }
        ShakeCamera(0.05f, 0.05f);
        ++currentSheathCount;
        // The release waits for the end of the frame, and the running check keeps further hits of
        // the same cast from starting a second one.
        if (currentSheathCount >= swipeCount && !forceReleaseCoroutine.IsRunning()) {
            forceReleaseCoroutine = StartRoutine(DelayedForceRelease());
        }
    }

    // The stored angle is the cut direction plus 90 degrees, which ShouldRegisterCut takes off
    // again. The life is stored too, because the enemy object may have become another fruit by the
    // time the hit is applied.
    hitOrderList.push_back({enemy, Flat(point), a + 90.0f, k, enemy->Life()});
    if (useLocalCutCoords) {
        const auto [localPoint, localDir] = enemy->LocalCut(point, dir);
        enemy->RegisterCut(localPoint, localDir);
    } else {
        enemy->RegisterWorldCut(point, dir);
    }
    enemyCutCount[key] = n + 1;
    plannedDamage[key] = q + d;
}

// Later rules override earlier ones: the midpoint hit and the third attack can make a hit
// critical, NotCritical takes that away, and the tutorial steps have the last word. Step 3 is thus
// critical even with NotCritical.
bool Swipe::IsCritical(const Enemy& enemy) {
    bool k = IsCriticalHitByMidpoint(&enemy, lastPos, currentPos);
    if (HasPerk(PerkFlag::ThreeAttackCrit)) {
        // Counts each cut that gets this far, critical or not: counts 3, 6 and 9 are critical.
        // Press does not reset the count, so it carries over from swipe to swipe.
        ++attackCount;
        k = k || attackCount % 3 == 0;
    }
    if (HasPerk(PerkFlag::NotCritical)) {
        k = false;
    }
    if (TutorialManager::instance.IsAlive()) {
        const int step = TutorialManager::instance->currentTutorialIndex;
        if (step == 3) {
            k = true;
        } else if (step == 1 || step == 2) {
            k = false;
        }
    }
    return k;
}

bool Swipe::IsCriticalHitByMidpoint(const Enemy* enemy, engine::Vector2 segA, engine::Vector2 segB) const {
    if (enemy == nullptr) {
        return false;
    }
    const engine::SceneObject* spot = enemy->midpoint.Get();
    // A hidden midpoint cannot be hit. Press shows the midpoints, and the end of the swipe hides
    // them again.
    if (spot == nullptr || !spot->IsActiveInScene()) {
        return false;
    }
    return DistancePointToSegment(spot->GetTransform().Position().XY(), segA, segB) <= criticalRadius;
}

// Refuses a cut that nearly repeats the latest one on the same enemy. Both tests must fail for
// that: a clearly different angle is enough, and so is enough distance from the old cut's line.
// Only the latest cut is compared, not the older ones.
bool Swipe::ShouldRegisterCut(const Enemy* enemy, engine::Vector3 newPoint, engine::Vector3 newDir) const {
    if (enemy == nullptr) {
        return false;
    }
    const auto latest = std::find_if(hitOrderList.rbegin(), hitOrderList.rend(),
                                     [enemy](const HitEntry& entry) { return entry.enemy == enemy; });
    if (latest == hitOrderList.rend()) {
        return true;
    }
    const float e = latest->angle - 90.0f;
    // Measured from the endless line, not from the old point: a parallel cut further along the
    // same line still counts as a repeat.
    const float s = DistancePointToInfiniteLine(newPoint.XY(), latest->point.XY(), AngleToDir(e));
    float x = e - Degrees(std::atan2(newDir.y, newDir.x));
    // Brings the difference into -180 to 180 before its size is taken: 170 against -170 gives 340,
    // then -20, so 20 degrees. A stroke back along the same line differs by 180 and is accepted if
    // `minAngleDelta` is smaller.
    x = std::clamp(x - std::floor(x / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (x > 180.0f) {
        x -= 360.0f;
    }
    const float delta = std::abs(x);
    return !(delta < minAngleDelta && s < minCutSpacing);
}

engine::Vector2 Swipe::GetWorldPos() const {
    const auto* input = GetWorld().GetSystem<engine::InputSystem>();
    if (input == nullptr || !input->State().HasPointer() || !mainCam) {
        return GetTransform().Position().XY();
    }
    return ToWorld(input->State().PointerPosition());
}

engine::Vector2 Swipe::ToWorld(engine::Vector2 screen) const {
    if (!mainCam) {
        return GetTransform().Position().XY();
    }
    // The camera needs the distance to the gameplay plane: a camera at z -10 and a plane at 0 give
    // 10.
    const float depth = std::abs(gameplayPlaneZ - mainCam->GetTransform().Position().z);
    return mainCam->ScreenToWorldPoint({screen.x, screen.y, depth}).XY();
}

bool Swipe::IsControlAt(engine::Vector2 screen) const {
    const auto* ui = GetWorld().GetSystem<engine::UiSystem>();
    return ui != nullptr && ui->IsUiAt(screen);
}

void Swipe::ToggleAllEnemyMidpoints(bool active) {
    for (Enemy* enemy : GetWorld().FindObjectsOfType<Enemy>(true)) {
        if (engine::SceneObject* spot = enemy->midpoint.Get()) {
            spot->SetActive(active);
        }
    }
}

// Switches off the look and `isSwiping` only; the callers deal with the time scale, the midpoints
// and the hits.
void Swipe::StopSwipeLook() {
    isSwiping = false;
    if (swipeTrail) {
        swipeTrail->emitting = false;
    }
    if (dimdImage) {
        dimdImage->SetActive(false);
    }
}

void Swipe::EndSwipe() {
    StopRoutine(autoEndCoroutine);
    autoEndCoroutine = {};
    engine::Time::SetTimeScale(1.0f);
    // After a forced release the hits are already under way, so the lifted finger only clears the
    // flag and tidies up. Calling StartHits here would deal them twice.
    if (forceEnded) {
        forceEnded = false;
        ToggleAllEnemyMidpoints(false);
        return;
    }
    StopSwipeLook();
    ToggleAllEnemyMidpoints(false);
    StartHits();
}

// Ends the swipe while the finger may still be down. `forceEnded` stays set until the release, an
// idle reset or the next press, and tells EndSwipe that the hits have been handed over.
void Swipe::ForceReleaseSwipe() {
    StopRoutine(autoEndCoroutine);
    autoEndCoroutine = {};
    if (forceEnded) {
        return;
    }
    forceEnded = true;
    StopSwipeLook();
    swipeEndWorldPos = Flat(GetWorldPos());
    engine::Time::SetTimeScale(1.0f);
    engine::Log::Info("Swipe forcibly ended (sheath limit reached)");
    ToggleAllEnemyMidpoints(false);
    StartHits();
}

void Swipe::StartHits() {
    if (hitOrderList.empty()) {
        return;
    }
    // The routines get this swipe's hits as they stand: the next press empties the live list.
    const Hits hits = std::make_shared<const std::vector<HitEntry>>(hitOrderList);
    if (player) {
        StartRoutine(Cor_MovePlayerAlongHits(hits, swipeStartWorldPos));
    }
    StartRoutine(Cor_ApplyPendingDamages(hits));
}

void Swipe::SwipeCountUp(int ct) { swipeCount += ct; }

// `ct` is in seconds. A swipe already running keeps its old limit, which Cor_AutoEndSwipe read
// when it started.
void Swipe::SwipeTimeUp(int ct) { swipeDuration += static_cast<float>(ct); }

// Called once per applied hit. The gauge is not capped: with a maximum of 50, the hit from 49 to
// 50 gives a ratio of 1 and lights the full look, and later hits push the ratio above 1.
void Swipe::SkilLGageUp() {
    currentSkillGage += 1.0f;
    const float ratio = currentSkillGage / maxSkillGage;
    if (skillSlider) {
        skillSlider->SetValue(ratio);
    }
    const bool full = ratio >= 1.0f;
    if (skillGageMaxEffect) {
        skillGageMaxEffect->SetActive(full);
    }
    if (skillImage) {
        skillImage->color = full ? kGaugeFull : kGaugeFilling;
    }
}

void Swipe::SkilLGageReset() {
    if (skillGageMaxEffect) {
        skillGageMaxEffect->SetActive(false);
    }
    currentSkillGage = 0.0f;
    if (skillSlider) {
        skillSlider->SetValue(0.0f);
    }
    if (skillImage) {
        skillImage->color = kGaugeFilling;
    }
}

void Swipe::SkillOn() {
    if (skillCoroutine.IsRunning()) {
        return;
    }
    // The tutorial's skill step is done by the press itself, even when the skill cannot fire.
    if (TutorialManager::instance.IsAlive()) {
        TutorialManager& tutorial = *TutorialManager::instance;
        if (tutorial.isTutorial) {
            return;
        }
        if (tutorial.currentTutorialIndex == kMultislashTutorialStep) {
            tutorial.CompleteCurrentStep();
        }
    }
    // Tested before the gauge is reset, so a press without a target or with too little charge
    // costs nothing.
    if (!HasSkillTarget() || currentSkillGage < maxSkillGage) {
        return;
    }
    SkilLGageReset();
    PlaySound(GetTransform().Position(), "크리티컬", 1.0f, 1.0f);
    if (Flash) {
        // Off before on, so that `Flash` is activated anew even if it was still showing.
        Flash->SetActive(false);
        Flash->SetActive(true);
    }
    skillCoroutine = StartRoutine(Cor_SkillAutoAttack());
}

bool Swipe::HasSkillTarget() const {
    if (!StageManager::instance.IsAlive()) {
        return false;
    }
    const auto& alive = StageManager::instance->aliveEnemies;
    // The same test by which Cor_SkillAutoAttack picks its targets, so a skill that starts finds
    // at least one.
    return std::any_of(alive.begin(), alive.end(), [](const engine::Handle<Enemy>& entry) {
        const Enemy* enemy = entry.Get();
        return Standing(enemy) && enemy->isAttackable;
    });
}

// Null when the object is gone or has begun another life since it was chosen: a reused fruit must
// not take a blow meant for the one before it.
Enemy* Swipe::Living(const SkillTarget& target) {
    Enemy* enemy = target.enemy.Get();
    return enemy != nullptr && enemy->Life() == target.life ? enemy : nullptr;
}

engine::Routine Swipe::Cor_SkillAutoAttack() {
    if (!StageManager::instance.IsAlive()) {
        skillCoroutine = {};
        co_return;
    }
    std::vector<SkillTarget> targets;
    for (const engine::Handle<Enemy>& entry : StageManager::instance->aliveEnemies) {
        Enemy* enemy = entry.Get();
        if (!Standing(enemy) || !enemy->isAttackable) {
            continue;
        }
        targets.push_back({enemy, enemy->Life()});
        if (static_cast<int>(targets.size()) >= skillMaxTargets) {
            break;
        }
        enemy->fallSpeed = 0.0f;
    }
    engine::Time::SetTimeScale(kSkillTimeScale);
    if (skillDimdImage) {
        skillDimdImage->SetActive(true);
    }
    // From here until EndSkillState swipes are blocked. Every way out of the skill must therefore
    // reach that method, or the game stays slow and deaf to strokes.
    isSkilling = true;

    co_await engine::WaitRealSeconds(kSkillWindUp);
    if (player && player->spriteRenderer) {
        player->spriteRenderer->SetEnabled(false);
    }
    // Kept before the first mark moves the player, both to sort the targets and to bring the
    // player back at the end.
    const engine::Vector3 origin = player ? player->GetTransform().Position() : GetTransform().Position();
    const auto distance = [origin](const SkillTarget& target) {
        const Enemy* enemy = target.enemy.Get();
        return enemy != nullptr ? (enemy->GetTransform().Position() - origin).SqrMagnitude()
                                : std::numeric_limits<float>::max();
    };
    // Nearest first from the starting place. Targets that vanished during the wind-up get the
    // largest distance and end up last; the squared distance gives the same order without a square
    // root.
    std::sort(targets.begin(), targets.end(),
              [&distance](const SkillTarget& a, const SkillTarget& b) { return distance(a) < distance(b); });
    pendingSkillImpacts = 0;
    for (const SkillTarget& target : targets) {
        // A fruit gone back to its pool meanwhile is gone, even before it lives again.
        Enemy* enemy = Living(target);
        if (!Standing(enemy)) {
            continue;
        }
        DoSkillHit(target);
        // Without a ghost the mark simply leaves no skill ghost.
        if (player && player->ghost) {
            if (engine::SceneObject* skillGhost = player->ghost->MakeSkillGhost(enemy->GetTransform())) {
                skillGhostByEnemy[Key(*enemy)] = skillGhost;
            }
        }
        // Real time again, as the game runs at a tenth of its speed. Without an interval the marks
        // still fall one frame apart.
        if (skillInterval > 0.0f) {
            co_await engine::WaitRealSeconds(skillInterval);
        } else {
            co_await engine::NextFrame();
        }
    }
    if (player) {
        player->PositionTeleport(player->GetTransform().Position(), origin);
    }
    skillCoroutine = {};
    if (Flash) {
        Flash->SetActive(false);
    }
    // Every target went before its mark: no impact will end the slow motion.
    if (pendingSkillImpacts == 0) {
        EndSkillState();
    }
}

// Marks one target: it moves the player, shows the effects, records the cut and starts the delayed
// blow. The caller must have checked the target just before, since the handle is used here without
// a test.
void Swipe::DoSkillHit(const SkillTarget& target) {
    Enemy& enemy = *target.enemy;
    const engine::Vector3 from = player ? player->GetTransform().Position() : GetTransform().Position();
    const engine::Vector3 at = enemy.GetTransform().Position();
    const engine::Vector3 v = (at - from).Normalized();
    // The stroke direction plus 90 degrees, as in RegisterCut. A target straight to the right
    // gives 0 + 90 = 90, and the wave is then turned to 180.
    const float b = Degrees(std::atan2(v.y, v.x)) + 90.0f;
    if (!skillIgnoresCooldown) {
        const float now = engine::Time::RealTime();
        const auto last = enemyHitTimes.find(Key(enemy));
        if (last != enemyHitTimes.end() && now - last->second < enemyHitCooldown) {
            // Leaves before the impact is counted, so a target still in its cooldown does not keep
            // the skill waiting.
            return;
        }
        enemyHitTimes[Key(enemy)] = now;
    }
    if (player) {
        player->PositionTeleport(from, at);
    }
    if (stretchPrefab) {
        if (Haptics()) {
            AndroidVibration::Vibrate(50, 255);
        }
        engine::SceneObject* sheath = ObjectPool::SpawnFromPool("Sheath", at, enemy.GetTransform());
        if (engine::SceneObject* wave = ObjectPool::SpawnFromPool("SkillWave", at)) {
            wave->GetTransform().SetRotation(b + 90.0f);
            skillWaveByEnemy[Key(enemy)] = wave;
        }
        const engine::Vector3 here = GetTransform().Position();
        PlaySound(here, "공격", 1.2f, 1.25f);
        PlaySound(here, "칼집", 1.0f, 1.05f);
        // Set again at each mark, because an earlier impact may already have run EndSkillState and
        // put the scale back to 1.
        engine::Time::SetTimeScale(kSkillTimeScale);
        if (sheath != nullptr) {
            sheath->GetTransform().SetPosition(at);
            sheath->GetTransform().SetRotation(b);
        }
        ShakeCamera(0.05f, 0.05f);
    }
    if (useLocalCutCoords) {
        const auto [localPoint, localDir] = enemy.LocalCut(at.XY(), v.XY());
        enemy.RegisterCut(localPoint, localDir);
    } else {
        enemy.RegisterWorldCut(at.XY(), v.XY());
    }
    // Each count is matched by one decrement in Cor_DelayedSkillImpact; zero there means that no
    // other blow is due.
    ++pendingSkillImpacts;
    StartRoutine(Cor_DelayedSkillImpact(target, at, b));
}

engine::Routine Swipe::Cor_DelayedSkillImpact(SkillTarget target, engine::Vector3 hitPos, float baseAngle) {
    co_await engine::WaitRealSeconds(skillHitDelay);
    if (Flash) {
        Flash->SetActive(true);
    }
    PlaySound(GetTransform().Position(), "공격", 1.2f, 1.25f);
    --pendingSkillImpacts;
    // Uses the plain handle, not Living: the wave and the ghost belong to the object and must go
    // back to their pools even when the fruit has died or begun a new life.
    if (Enemy* marked = target.enemy.Get()) {
        ReturnSkillObjects(*marked);
    }
    Enemy* enemy = Living(target);
    if (!Standing(enemy)) {
        // The last impact ends the skill even when no target lived to take one.
        if (pendingSkillImpacts == 0) {
            EndSkillState();
        }
        co_return;
    }
    // Ten times the attack power, so 3 deals 30, and never critical. The skill adds neither the
    // critical bonus nor the perk bonus of a swipe.
    enemy->TakeDamage(attackPower * kSkillDamageFactor, hitPos, baseAngle + 90.0f, false, 0.0f);
    if (GameManager::instance.IsAlive() && GameManager::instance->electricChain) {
        GameManager::instance->electricChain->ActivateElectricChain(GetTransform());
    }
    if (Haptics()) {
        AndroidVibration::Vibrate(100, 255);
    }
    // Any blow that lands ends the skill state, even with others still due, so EndSkillState can
    // run several times for one skill. It only sets fixed values, which makes repeats harmless.
    EndSkillState();
}

void Swipe::EndSkillState() {
    if (skillDimdImage) {
        skillDimdImage->SetActive(false);
    }
    isSkilling = false;
    if (player && player->spriteRenderer) {
        player->spriteRenderer->SetEnabled(true);
    }
    engine::Time::SetTimeScale(1.0f);
    if (!StageManager::instance.IsAlive()) {
        return;
    }
    // Covers every living enemy, not just the targets, and sets the base speed whatever the speed
    // was before the skill.
    for (const engine::Handle<Enemy>& entry : StageManager::instance->aliveEnemies) {
        if (Enemy* enemy = entry.Get()) {
            enemy->fallSpeed = enemy->baseFallSpeed;
        }
    }
}

// The map entries go even when their objects no longer exist, so a later skill on the same enemy
// starts without leftovers.
void Swipe::ReturnSkillObjects(const Enemy& enemy) {
    const auto key = Key(enemy);
    if (const auto wave = skillWaveByEnemy.find(key); wave != skillWaveByEnemy.end()) {
        if (wave->second) {
            ObjectPool::ReturnToPool("SkillWave", *wave->second);
        }
        skillWaveByEnemy.erase(wave);
    }
    if (const auto ghost = skillGhostByEnemy.find(key); ghost != skillGhostByEnemy.end()) {
        if (ghost->second) {
            ObjectPool::ReturnToPool("SkillGhost", *ghost->second);
        }
        skillGhostByEnemy.erase(ghost);
    }
}

float Swipe::DistancePointToSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 v = b - a;
    const float length2 = v.SqrMagnitude();
    // A segment without length would divide by zero below; its one point is used instead.
    if (length2 <= std::numeric_limits<float>::denorm_min()) {
        return (p - a).Magnitude();
    }
    // The clamp keeps the nearest point on the segment. For (13, 4) and a segment from (0, 0) to
    // (10, 0), 1.3 becomes 1, the nearest point is (10, 0) and the distance 5; the endless line
    // would give 4.
    const float t = std::clamp(engine::Vector2::Dot(p - a, v) / length2, 0.0f, 1.0f);
    return (p - (a + v * t)).Magnitude();
}

float Swipe::DistancePointToInfiniteLine(engine::Vector2 p, engine::Vector2 l0, engine::Vector2 dir) {
    const engine::Vector2 unit = dir.Normalized();
    const engine::Vector2 offset = p - l0;
    const float b = engine::Vector2::Dot(offset, unit);
    return (offset - unit * b).Magnitude();
}

engine::Vector2 Swipe::AngleToDir(float deg) { return {std::cos(Radians(deg)), std::sin(Radians(deg))}; }

void Swipe::PlaySound(engine::Vector3 position, const char* soundName, float minPitch, float maxPitch,
                      float volume) const {
    if (!AudioManager::instance.IsAlive()) {
        return;
    }
    // Equal bounds mean a fixed pitch, and no random number is drawn for it.
    const float pitch = minPitch == maxPitch ? minPitch : engine::Random::Range(minPitch, maxPitch);
    AudioManager::instance->PlaySound(position, soundName, pitch, volume, nullptr, kPriority);
}

engine::Routine Swipe::Cor_TrailActive() {
    // Holds the trail back until the end of the frame, when Hold may have moved the object to the
    // pointer; otherwise a streak could run from where the last swipe ended.
    swipeTrail->emitting = false;
    swipeTrail->Clear();
    co_await engine::EndOfFrame();
    if (swipeTrail) {
        swipeTrail->emitting = true;
    }
}

engine::Routine Swipe::Cor_AutoEndSwipe() {
    const float limit = swipeDuration;
    // Real seconds, so the slow motion of the swipe does not lengthen its limit.
    co_await engine::WaitRealSeconds(limit);
    // This routine is the one EndSwipe would stop; it lets go of its handle first.
    autoEndCoroutine = {};
    if (isSwiping && !forceEnded) {
        engine::Log::Info("Swipe auto-ended after " + NumberText(swipeDuration) + " seconds");
        EndSwipe();
    }
}

engine::Routine Swipe::DelayedForceRelease() {
    co_await engine::EndOfFrame();
    ForceReleaseSwipe();
}

engine::Routine Swipe::Cor_MovePlayerAlongHits(Hits hits, engine::Vector3 startPos) {
    engine::Vector3 start = startPos;
    for (const HitEntry& entry : *hits) {
        // Skipped without a wait, just as Cor_ApplyPendingDamages skips it, so the player and the
        // damage stay on the same hit.
        if (!entry.enemy) {
            continue;
        }
        if (player) {
            player->PositionTeleport(start, entry.point);
        }
        co_await engine::WaitSeconds(kHitInterval);
        start = entry.point;
    }
    // Read now, not at the hand-over: after a forced release the finger is lifted later.
    if (player) {
        player->PositionTeleport(start, swipeEndWorldPos);
    }
}

engine::Routine Swipe::Cor_ApplyPendingDamages(Hits hits) {
    for (const HitEntry& entry : *hits) {
        Enemy* enemy = entry.enemy.Get();
        if (enemy == nullptr) {
            continue;
        }
        // A fruit that died and came back from the pool is a new fruit: this hit was not for it.
        const bool sameLife = SameLife(enemy, entry);
        // Example: attack 10 with three attackable enemies and the perk gives 13; a critical hit
        // with magnification 2 and a bonus of 5 makes it 13 * 2 + 5 = 31. Whether it is critical
        // was settled when the cut was registered.
        float d = attackPower;
        if (HasPerk(PerkFlag::ScreenEnemyPowerUp)) {
            d += static_cast<float>(StageManager::instance->attackableEnemyCount);
        }
        if (entry.isCritical) {
            d = d * criticalMagnification + criticalPlusDamage;
        }
        if (sameLife) {
            enemy->TakeDamage(d, entry.point, entry.angle, entry.isCritical, 0.06f);
            StartRoutine(Cor_GhostSwordWave(enemy, entry.point, entry.angle, entry.life));
        }
        // The gauge, the sounds and the waves follow even when the fruit has begun a new life;
        // only what touches the enemy itself depends on `sameLife`.
        SkilLGageUp();
        if (GameManager::instance->electricChain) {
            GameManager::instance->electricChain->ActivateElectricChain(GetTransform());
        }
        if (sameLife) {
            enemy->ApplyScald();
            enemy->FallSpeedSlow();
        }
        if (Haptics()) {
            AndroidVibration::Vibrate(100, 255);
        }
        const engine::Vector3 here = GetTransform().Position();
        PlaySound(here, "공격", 1.2f, 1.25f);
        if (entry.isCritical) {
            PlaySound(here, "크리티컬", 1.1f, 1.2f);
            PlaySound(here, "크리티컬2", 1.2f, 1.2f);
            if (HasPerk(PerkFlag::CriticalDagger) && player) {
                player->SpawnDaggersAtAllPositions(HasPerk(PerkFlag::DeathFlower) ? 4 : 2);
            }
        }
        if (HasPerk(PerkFlag::Waving)) {
            ObjectPool::SpawnFromPool("Wave", sameLife ? enemy->GetTransform().Position() : entry.point);
            PlaySound(here, "파동", 1.0f, 1.05f, 0.5f);
            PlaySound(here, "파동2", 1.0f, 1.05f, 0.5f);
        }
        ObjectPool::SpawnFromPool(entry.isCritical ? "CriticalSwordWave" : "SwordWave", entry.point,
                                  entry.angle + 90.0f);
        co_await engine::WaitSeconds(kHitInterval);
    }
}

engine::Routine Swipe::Cor_GhostSwordWave(engine::Handle<Enemy> enemy, engine::Vector3 hitPos, float angle, int life) {
    if (!HasPerk(PerkFlag::AfterimageSlash)) {
        co_return;
    }
    co_await engine::WaitRealSeconds(kGhostSwordDelay);
    Enemy* target = enemy.Get();
    // Checked after the wait, because the first blow or another hit may have killed the fruit
    // meanwhile.
    if (target == nullptr || target->Life() != life || target->currentHP <= 0.0f) {
        co_return;
    }
    if (engine::SceneObject* wave = ObjectPool::SpawnFromPool("GhostSwordWave", hitPos)) {
        wave->GetTransform().SetRotation(angle + 90.0f);
    }
    // Half the attack power, so 10 deals 5, without any critical or perk bonus.
    target->TakeDamage(attackPower * 0.5f, hitPos, angle, false, 0.0f);
    PlaySound(hitPos, "공격", 1.0f, 1.05f, 0.7f);
    ShakeCamera(0.05f, 0.05f);
}

}  // namespace game
