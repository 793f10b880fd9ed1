/*
 * Turns pointer presses into stat purchases, one per tap or a stream while held. Pressing resets
 * the timer, OnFrame advances it and changes to auto mode, and the release looks at that mode to
 * decide whether a purchase is still due.
 */
#include "game/menu/HoldUpgradeButton.h"

#include "engine/core/PointerEvent.h"
#include "engine/core/Time.h"
#include "game/menu/StatsUpgrade.h"

namespace game {
namespace {

constexpr float kHoldBeforeRepeat = 0.3f;

}  // namespace

void HoldUpgradeButton::OnPointerDown(const engine::PointerEvent& /*event*/) {
    holdTime = 0.0f;
    holding = true;
    autoMode = false;
}

void HoldUpgradeButton::OnPointerUp(const engine::PointerEvent& /*event*/) {
    if (!autoMode) {
        Purchase();
    }
    holding = false;
    autoMode = false;
}

void HoldUpgradeButton::OnBeginDrag(const engine::PointerEvent& event) { event.passToParent = true; }

void HoldUpgradeButton::OnFrame() {
    if (!holding) {
        return;
    }
    holdTime += engine::Time::DeltaTime();
    if (!autoMode) {
        if (holdTime >= kHoldBeforeRepeat) {
            // Restarting the timer makes the first repeat wait a full interval: with the defaults
            // it comes about 0.35 s after the press.
            holdTime = 0.0f;
            autoMode = true;
        }
        return;
    }
    if (holdTime >= autoInterval) {
        // Time beyond the interval is dropped, so a frame of 0.1 s buys once, not twice.
        holdTime = 0.0f;
        Purchase();
    }
}

void HoldUpgradeButton::Purchase() const {
    StatsUpgrade& page = *StatsUpgrade::instance;
    switch (type) {
        case Type::Attack:
            page.UpgradeAttackPower();
            break;
        case Type::Crit:
            page.UpgradeCriticalPlusDamage();
            break;
        case Type::Swipe:
            page.UpgradeSwipeCount();
            break;
    }
}

}  // namespace game
