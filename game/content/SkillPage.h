#pragma once

namespace engine {
class SceneObject;
class SpriteCache;
}  // namespace engine

namespace game {

class SkillPanel;

/// The menu's skill page inside its content root: the chosen skill's icon, a button per skill,
/// the info panel that a click fills (icon, name, short and long text, gauge size, the select
/// button) and the button that opens the settings panel.
class SkillPage {
public:
    static SkillPanel& Build(engine::SceneObject& root, engine::SpriteCache& sprites);
};

}  // namespace game
