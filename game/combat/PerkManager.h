#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/combat/PerkFlag.h"

namespace game {

class Swipe;

/// The in-game scene's perk service: the owned perk flags and the pause flag `isPerkPanel`.
/// While `isPerkPanel` is set the game is paused: every frame puts the time scale back to 0.
/// The first living one wins; a later one destroys its own object. Not kept across loads.
class PerkManager : public engine::Component {
public:
    static engine::StrongHandle<PerkManager> instance;

    /// The card panel and its dimming layer.
    engine::Handle<engine::SceneObject> perkPanel;
    engine::Handle<engine::SceneObject> perkPanelBlack;
    /// The pause flag; always written together with the time scale (true with 0, false with 1).
    bool isPerkPanel = false;
    /// The scene's swipe, through which the combat code reaches the swipe's numbers.
    engine::Handle<Swipe> swipe;

    /// True when any bit of `flag` is owned; `None` is never owned.
    bool HasPerk(PerkFlag flag) const;
    void AddPerkFlag(PerkFlag flag);
    void RemovePerkFlag(PerkFlag flag);

    /// Stops a camera shake (snapping back), shows the panel and pauses the game.
    void PerkPanelActiveTrue();
    /// Deals three perk cards. Until the perk roll and its cards exist it deals none and closes the
    /// panel again, resuming the game.
    void GenerateThree();
    /// Hides the panel, forgets the offer's cards and resumes the game.
    void PerkPanelActiveFalse();

    void OnCreate() override;
    void OnFrame() override;

private:
    PerkFlag activePerks = PerkFlag::None;
    std::vector<engine::Handle<engine::SceneObject>> _spawnedPerkCards;
};

}  // namespace game
