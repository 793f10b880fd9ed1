#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/combat/SkillData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class SkillButton;

/// The menu's skill choice: a click on a skill shows its record in the info panel, the select
/// button makes the skill last clicked the one the next run fires (and its gauge size the run's),
/// and a button opens the settings panel. Nothing of the choice is saved.
class SkillPanel : public engine::Component {
public:
    /// Shows the chosen skill's icon.
    engine::Handle<engine::Image> icon;
    /// One button per skill; their images are tinted on a selection.
    std::vector<engine::Handle<engine::Button>> skillButtons;
    /// The skill last clicked, and its icon in the info panel.
    std::shared_ptr<const SkillData> clickSkillData;
    engine::Handle<engine::Image> clickSkillicon;
    engine::Handle<engine::SceneObject> skillInfoPanel;
    engine::Handle<engine::Text> skillName;
    engine::Handle<engine::Text> skillDescription;
    engine::Handle<engine::Text> detailedExplanation;
    engine::Handle<engine::Text> needAttackCountText;
    /// The skill button last clicked; none before the first click.
    engine::Handle<SkillButton> selectedButaton;

    /// Shows the button's skill in the info panel and remembers the button.
    void ClickSkill(SkillButton& selectedButtons);
    /// Makes the skill last clicked the current one: its button yellow, the others white, its
    /// icon shown, its record and gauge size handed to the skill service. Before any click it
    /// selects nothing.
    void SelectSkill();
    /// Shows (`ac` true) or hides the settings panel.
    void SettingPanel(bool ac);
};

}  // namespace game
