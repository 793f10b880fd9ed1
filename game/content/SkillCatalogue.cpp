#include "game/content/SkillCatalogue.h"

#include "engine/render/SpriteCache.h"

namespace game {

std::vector<std::shared_ptr<const SkillData>> SkillCatalogue::Build(engine::SpriteCache& sprites) {
    auto multislash = std::make_shared<SkillData>();
    multislash->skillType = SkillType::Multislash;
    multislash->icon = sprites.Load("SkillIcon.svg");
    multislash->skillName = "Multislash";
    multislash->skillDescription = "Freeze every fruit and cut them all.";
    multislash->detailedExplanation =
        "Time almost stops and every fruit you can hit freezes. Your ninja flashes to each of them, nearest "
        "first, and two seconds later each one takes ten times your attack power.";
    multislash->needAttackCount = 50;
    return {multislash};
}

}  // namespace game
