#pragma once

#include <memory>
#include <vector>

namespace engine {
class SceneObject;
class SpriteCache;
class World;
}  // namespace engine

namespace game {

class PerkManager;

/// What the player sees of perks in a run: the level-up's card panel over a dimming layer, the
/// row of badges of the perks taken, and the perk records; plus the templates of a card and a badge,
/// with the named children the perk code fills.
class PerkPanelRig {
public:
    static constexpr const char* CardTemplate = "PerkCard";
    static constexpr const char* BadgeTemplate = "AcquiredPerk";

    /// Registers the card ("NameText", "DescriptionText", "Icon", "GradeText", the grade glows
    /// "Rare", "Legendary", "Mythic" and the "SelectButton" frame) and the badge ("Frame", "icon"
    /// and its "Info" popup with "NameText", "GradeText", "DescriptionText").
    static void RegisterTemplates(engine::World& world, const std::shared_ptr<engine::SpriteCache>& sprites);
    /// Builds the badge row on the HUD's canvas `hud`, the panel and its dimming layer on the
    /// panels' canvas `panels` (drawn over the HUD), and wires them, the catalogue and the grade
    /// frames into `perks`; `pausePanels` are the run's other pause panels.
    static void Build(engine::SceneObject& hud, engine::SceneObject& panels, engine::SpriteCache& sprites,
                      PerkManager& perks, const std::vector<engine::SceneObject*>& pausePanels);
};

}  // namespace game
