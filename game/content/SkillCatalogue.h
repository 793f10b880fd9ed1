#pragma once

#include <memory>
#include <vector>

#include "game/combat/SkillData.h"

namespace engine {
class SpriteCache;
}

namespace game {

/// The game's active skills, one record each, in the order of their types.
class SkillCatalogue {
public:
    /// Builds the records with their icons from `sprites`.
    static std::vector<std::shared_ptr<const SkillData>> Build(engine::SpriteCache& sprites);
};

}  // namespace game
