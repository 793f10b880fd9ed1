#pragma once

#include "engine/core/Component.h"

namespace game {

/// An upgrade button that repeats while held, on scaled time: a tap buys once, on release; a
/// hold of 0.3 s switches to repeating without buying, then buys once every `autoInterval`, and
/// its release adds nothing. Purchases go to the current stat-upgrade page by `type`. Drags
/// are passed on, so a swipe that starts on the button still turns the menu's pages.
class HoldUpgradeButton : public engine::Component {
public:
    enum class Type : int { Attack = 0, Crit = 1, Swipe = 2 };

    Type type = Type::Attack;
    bool holding = false;
    bool autoMode = false;
    float holdTime = 0.0f;
    float autoInterval = 0.05f;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnFrame() override;

private:
    void Purchase() const;
};

}  // namespace game
