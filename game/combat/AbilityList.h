#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/combat/Grade.h"
#include "game/combat/PerkData.h"

namespace engine {
class Sprite;
}

namespace game {

/// The list of every perk, Normal first and Mythic last (a stable sort on the grade), built once
/// before its first frame: one item from `perkPrefab` per perk under `abilityListContentPos`,
/// with its name, description, icon, grade name and button sprite by grade.
class AbilityList : public engine::Component {
public:
    /// The perks to list; empty entries are left out.
    std::vector<std::shared_ptr<const PerkData>> perkData;
    engine::Handle<engine::SceneObject> abilityListContentPos;
    /// Name of the list item template.
    std::string perkPrefab;
    std::shared_ptr<const engine::Sprite> normalSprite;
    std::shared_ptr<const engine::Sprite> rareSprite;
    std::shared_ptr<const engine::Sprite> legendarySprite;
    std::shared_ptr<const engine::Sprite> mythicSprite;

    void OnFirstFrame() override;

private:
    void CreateAllAbilityUI();
    /// The sort key: the grade for Rare, Legendary and Mythic, 0 for anything else.
    static int GetOrder(Grade grade);
};

}  // namespace game
