#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/combat/SkillData.h"

namespace engine {
class Button;
}

namespace game {

class SkillPanel;

/// One skill of the menu's skill panel: a click shows its record in the panel's info panel.
class SkillButton : public engine::Component {
public:
    /// Its skill; designer-set.
    std::shared_ptr<const SkillData> skilldata;
    /// Its own button, taken before its first frame.
    engine::Handle<engine::Button> button;
    /// The panel it reports to; designer-set.
    engine::Handle<SkillPanel> skillPanel;

    /// Takes its button and listens to its clicks.
    void OnFirstFrame() override;
    /// Hands this button to the panel.
    void OnClick();
};

}  // namespace game
