#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/combat/SkillData.h"

namespace game {

/// Carries the skill chosen in the menu into the run and fires it from the in-game button. Kept
/// across scene loads; the first one created wins. Nothing of the choice is saved.
///
/// Multislash is the swipe's own; the other four run here as routines on scaled time, each only
/// from a full gauge, which it then empties: TimeReversal sends every alive fruit back up for
/// 2 s and blocks swiping meanwhile; AbsoluteFrostZone halves every alive fruit's fall for 1 s;
/// KunaiBarrage throws a dagger from each of the avatar's dagger positions; BlackHole shows the
/// black hole for 2.3 s. Their routines end with the in-game scene (`EndSceneSkills`), so
/// nothing they touch outlives it.
class SkillManager : public engine::Component {
public:
    static engine::StrongHandle<SkillManager> instance;

    /// The chosen skill; designer-set at first.
    std::shared_ptr<const SkillData> currentSkilldata;
    /// The chosen skill's gauge size, which the swipe takes at the start of a run.
    int maxAttackGage = 0;

    void OnCreate() override;

    /// Fires the current skill. Needs a current skill.
    void OnSkill();
    /// The four skills of this service; each does nothing while the gauge is short of full.
    void TimeReversalOn();
    void AbsoluteFrostZone();
    void KunaiBarrage();
    void BlackHole();
    /// The shared look of the four: the clock and critical sounds, the dimming, the flash
    /// restarted, and swiping blocked.
    void StartSkillEffect();
    /// The dimming off, swiping free again, the clock hidden.
    void EndSkillEffect();
    /// The in-game scene ends: every skill routine stops here.
    void EndSceneSkills();

private:
    /// Starts `skill` and empties the gauge when it is full; otherwise nothing.
    void FireWhenFull(engine::Routine (SkillManager::*skill)());
    engine::Routine Cor_timeReversal();
    engine::Routine Cor_AbsoluteFrostZone();
    engine::Routine Cor_KunaiBarrage();
    engine::Routine Cor_BlackHole();
};

}  // namespace game
