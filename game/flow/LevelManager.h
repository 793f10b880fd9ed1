#pragma once

// Seam with combat: a dying enemy may call EXPAdd; nothing else of the run.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The in-run EXP bar: EXP arrives 0.3 s of game time after each kill, and a full bar gives one
/// level and opens the perk choice. The last one created is the instance, never cleared.
class LevelManager : public engine::Component {
public:
    static engine::StrongHandle<LevelManager> instance;

    /// EXP in the current level; designer-set start.
    float currentExp = 0.0f;
    /// EXP the current level needs; designer-set start.
    float maxExp = 10.0f;
    /// Added to `maxExp` at every level-up; designer-set.
    float requiredEXPIncrement = 5.0f;
    /// The level, a whole number; designer-set start.
    float currentLevel = 1.0f;

    /// Scene wiring of the designer-set bar and label.
    void SetBar(engine::Slider* slider, engine::Text* label);

    /// Adds `exp` 0.3 s of scaled time from now (frozen while time stands), then checks for a level.
    void EXPAdd(float exp);
    /// At a full bar: one level, an empty bar (the surplus is lost), a larger next bar, and the
    /// perk choice, which pauses the game. Below a full bar nothing happens.
    void LevelUp();

    void OnCreate() override;

private:
    engine::Routine Cor_Exp(float exp);

    engine::Handle<engine::Slider> expSlider;
    engine::Handle<engine::Text> levelText;
};

}  // namespace game
