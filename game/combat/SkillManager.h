#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/combat/SkillData.h"

namespace game {

/// Carries the skill chosen in the menu into the run and fires it from the in-game button. Kept
/// across scene loads; the first one created wins. Nothing of the choice is saved.
class SkillManager : public engine::Component {
public:
    static engine::StrongHandle<SkillManager> instance;

    /// The chosen skill; designer-set at first.
    std::shared_ptr<const SkillData> currentSkilldata;
    /// The chosen skill's gauge size, which the swipe takes at the start of a run.
    int maxAttackGage = 0;

    void OnCreate() override;

    /// Fires the current skill: Multislash through the scene's swipe. Needs a current skill.
    void OnSkill();
};

}  // namespace game
