#pragma once

#include <memory>
#include <string>

#include "game/combat/SkillType.h"

namespace engine {
class Sprite;
}

namespace game {

/// A designer-made skill: which skill it fires, its look and texts, and its gauge size.
struct SkillData {
    SkillType skillType = SkillType::Multislash;
    std::shared_ptr<const engine::Sprite> icon;
    std::string skillName;
    std::string skillDescription;
    std::string detailedExplanation;
    /// Landed swipe hits needed before the skill can fire.
    int needAttackCount = 0;
};

}  // namespace game
