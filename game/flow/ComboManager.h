#pragma once

// Seam with combat: a dying enemy may call ComboAdd; nothing else of the run.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/services/WorldText.h"

namespace engine {
class Transform;
}

namespace game {

/// Counts the kills of the run and pops the count up where each kill happened. The count only
/// grows. The last one created is the instance, never cleared.
class ComboManager : public engine::Component {
public:
    static engine::StrongHandle<ComboManager> instance;

    /// Kills counted in this run.
    int currentCombo = 0;

    /// Scene wiring of the designer-set pop-up label.
    void SetComboText(WorldText* label) { comboText = label; }

    /// One more kill at `pos`: the label moves half a unit above it and starts over (its
    /// object is switched off and on) showing the new count.
    void ComboAdd(engine::Transform& pos);
    void ComboReset() { currentCombo = 0; }

    /// Sets the instance, writes the count and hides the label.
    void OnCreate() override;

private:
    engine::Handle<WorldText> comboText;
};

}  // namespace game
