/*
 * Plays one lightning chain at a time as a sequence of routines over the shared electricNodes.
 * ActivateElectricChain fills the list and starts DrawElectricLineSmoothly, which strikes the
 * start node, grows the line, then awaits DealDamageSequential and FadeOutLine in turn. isActive
 * stays set until the fade is over, which keeps a new activation from replacing the list while the
 * routines index into it.
 */
#include "game/combat/ElectricChain.h"

#include <algorithm>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/Enemy.h"
#include "game/combat/PerkManager.h"
#include "game/combat/SlashAngle.h"
#include "game/combat/Swipe.h"
#include "game/flow/StageManager.h"
#include "game/services/AndroidVibration.h"
#include "game/services/AudioManager.h"
#include "game/services/Setting.h"

namespace game {
namespace {

// The chain's strikes come from above, not from a slash; the fruit kinds read 1 as such.
constexpr float kStrikeAngle = 1.0f;

// Read anew at every strike, so a change of attack power during a chain counts at once; a power of
// 30 gives 10.
float StrikeDamage() { return PerkManager::instance->swipe->attackPower / 3.0f; }

}  // namespace

engine::Vector3 ElectricChain::Node::Position() {
    if (object) {
        // The position is remembered on each call, so a node destroyed later still gives the line
        // somewhere to go.
        lastPosition = object->GetTransform().Position();
    }
    return lastPosition;
}

void ElectricChain::OnFirstFrame() {
    if (lineRenderer) {
        lineRenderer->SetPositionCount(0);
    }
}

void ElectricChain::OnDisable() {
    isActive = false;
    if (lineRenderer) {
        ClearLine();
    }
}

void ElectricChain::ActivateElectricChain(engine::Transform& hitEnemy) {
    if (!PerkManager::instance->HasPerk(PerkFlag::Electric) || isActive) {
        return;
    }
    isActive = true;
    electricNodes = FindChainTargets(hitEnemy);
    // The start node is always in the list, so a size of 1 means that no target was found.
    if (electricNodes.size() > 1) {
        StartRoutine(DrawElectricLineSmoothly());
    } else {
        isActive = false;
    }
}

std::vector<ElectricChain::Node> ElectricChain::FindChainTargets(engine::Transform& hitEnemy) const {
    struct Candidate {
        engine::SceneObject* object;
        float distance;
    };
    const engine::Vector3 from = hitEnemy.Position();
    std::vector<Candidate> candidates;
    for (const engine::Handle<Enemy>& entry : StageManager::instance->aliveEnemies) {
        if (!entry || &entry->GetTransform() == &hitEnemy) {
            continue;
        }
        const float distance = (entry->GetTransform().Position() - from).Magnitude();
        if (distance <= chainRadius) {
            candidates.push_back({&entry->GetObject(), distance});
        }
    }
    // Distances are taken from the start, not from the previous node, so the line can double back:
    // targets at -1, 2 and -3 on an axis starting at 0 are visited in that order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    std::vector<Node> nodes{{&hitEnemy.GetObject(), from}};
    // A negative chainCount is raised to 0 first; cast directly to an unsigned type it would
    // become huge and let every candidate through.
    const std::size_t kept = std::min(candidates.size(), static_cast<std::size_t>(std::max(chainCount, 0)));
    for (std::size_t i = 0; i < kept; ++i) {
        nodes.push_back({candidates[i].object, candidates[i].object->GetTransform().Position()});
    }
    return nodes;
}

engine::Routine ElectricChain::DrawElectricLineSmoothly() {
    SetLineAlpha(1.0f);
    lineRenderer->SetPositionCount(1);
    lineRenderer->SetPosition(0, electricNodes[0].Position());
    // The start may be an object without an Enemy; then the chain draws from it with no sound or
    // strike there.
    if (electricNodes[0].object && electricNodes[0].object->GetComponent<Enemy>() != nullptr) {
        PlayZap();
        Strike(electricNodes[0], SlashAngle::NoDirection, 0.04f);
    }
    for (std::size_t i = 1; i < electricNodes.size(); ++i) {
        // Both ends are read once per segment, so the line does not follow enemies that move while
        // it grows. With a frame of 0.05 s and 0.2 s per segment, t runs 0.25, 0.5, 0.75, 1.
        const engine::Vector3 a = electricNodes[i - 1].Position();
        const engine::Vector3 b = electricNodes[i].Position();
        const int index = static_cast<int>(i);
        float t = 0.0f;
        do {
            t += engine::Time::DeltaTime() / drawDurationPerSegment;
            lineRenderer->SetPositionCount(index + 1);
            lineRenderer->SetPosition(index, a + (b - a) * engine::MathUtil::Clamp01(t));
            co_await engine::NextFrame();
        } while (t < 1.0f);
        lineRenderer->SetPosition(index, b);
    }
    // With the default times and three targets a chain takes about 3 × 0.2 + 3 × 0.05 + 0.4 = 1.15
    // s, and activations are ignored for all of it.
    co_await DealDamageSequential();
    co_await FadeOutLine();
    isActive = false;
}

engine::Routine ElectricChain::DealDamageSequential() {
    for (std::size_t i = 1; i < electricNodes.size(); ++i) {
        if (Setting::instance && Setting::instance->isHaptic) {
            AndroidVibration::Vibrate(50, 255);
        }
        PlayZap();
        // A vanished target still has its vibration, sound and pause; Strike alone skips it, so
        // the rhythm is unchanged.
        Strike(electricNodes[i], kStrikeAngle, 0.06f);
        co_await engine::WaitSeconds(0.05f);
    }
}

engine::Routine ElectricChain::FadeOutLine() {
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() / fadeOutTime;
        SetLineAlpha(1.0f - engine::MathUtil::Clamp01(t));
        co_await engine::NextFrame();
    }
    ClearLine();
}

void ElectricChain::Strike(Node& node, float angle, float shakePower) {
    if (!node.object) {
        return;
    }
    if (Enemy* enemy = node.object->GetComponent<Enemy>()) {
        enemy->TakeDamage(StrikeDamage(), node.Position(), angle, false, shakePower);
    }
}

void ElectricChain::PlayZap() const {
    if (AudioManager::instance.IsAlive()) {
        AudioManager::instance->PlaySound(GetTransform().Position(), "전기", engine::Random::Range(1.1f, 1.2f), 1.0f,
                                          nullptr, 128);
    }
}

void ElectricChain::SetLineAlpha(float alpha) {
    lineRenderer->startColor.a = alpha;
    lineRenderer->endColor.a = alpha;
}

void ElectricChain::ClearLine() {
    lineRenderer->SetPositionCount(0);
    // Alpha goes back to full so that the next line does not start out faded.
    SetLineAlpha(1.0f);
}

}  // namespace game
