#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// Carries the skill chosen in the menu into the run. Kept across scene loads; the first one
/// created wins. Holds, so far, the gauge size the swipe takes at the start of a run.
class SkillManager : public engine::Component {
public:
    static engine::StrongHandle<SkillManager> instance;

    /// Applied swipe hits the chosen skill needs; designer-set.
    int maxAttackGage = 0;

    void OnCreate() override;
};

}  // namespace game
