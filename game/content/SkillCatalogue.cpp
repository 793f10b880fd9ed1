/*
 * Builds the list of skill records that the skill page shows, each made by Record from a type, an
 * icon, three texts and a gauge size. The order of the list matters to that page: it lays out its
 * buttons in this order and falls back to the first record when no skill has been chosen.
 */
#include "game/content/SkillCatalogue.h"

#include <string>
#include <utility>

#include "engine/render/SpriteCache.h"

namespace game {
namespace {

// The three strings share a type, so swapping two of them still compiles; the order is name, short
// text, long text. The record is writable here but leaves as a pointer to const, so callers cannot
// change it through that pointer.
std::shared_ptr<const SkillData> Record(SkillType type, std::shared_ptr<const engine::Sprite> icon, std::string name,
                                        std::string description, std::string explanation, int gauge) {
    auto record = std::make_shared<SkillData>();
    record->skillType = type;
    record->icon = std::move(icon);
    record->skillName = std::move(name);
    record->skillDescription = std::move(description);
    record->detailedExplanation = std::move(explanation);
    record->needAttackCount = gauge;
    return record;
}

}  // namespace

// Each call makes new records, so the same skill from two calls has two addresses; compare
// skillType instead. The times and multipliers in the texts are fixed wording and have to be
// edited by hand when a skill's behaviour changes.
std::vector<std::shared_ptr<const SkillData>> SkillCatalogue::Build(engine::SpriteCache& sprites) {
    return {Record(SkillType::Multislash, sprites.Load("SkillIcon.svg"), "Multislash",
                   "Freeze every fruit and cut them all.",
                   "Time almost stops and every fruit you can hit freezes. Your ninja flashes to each of them, "
                   "nearest first, and two seconds later each one takes ten times your attack power.",
                   50),
            Record(SkillType::TimeReversal, sprites.Load("SkillTimeReversal.svg"), "Time Reversal",
                   "Send every fruit back up for two seconds.",
                   "The clock runs backwards: every fruit on the screen rises at its own speed for two seconds, "
                   "then falls again at its usual pace. You cannot slash while time runs back.",
                   40),
            Record(SkillType::AbsoluteFrostZone, sprites.Load("SkillFrostZone.svg"), "Frost Zone",
                   "Every fruit falls at half speed for a second.",
                   "A wave of frost slows every fruit on the screen to half its speed for one second. Keep "
                   "slashing: the frost does not hold your blade.",
                   30),
            Record(SkillType::KunaiBarrage, sprites.Load("SkillKunai.svg"), "Kunai Barrage",
                   "A homing kunai from each of your ninja's hands.",
                   "Your ninja throws a homing kunai from every dagger point at once; each seeks the nearest "
                   "fruit and strikes it for a sixth of your attack power.",
                   25),
            Record(SkillType::BlackHole, sprites.Load("SkillBlackHole.svg"), "Black Hole",
                   "Draw the fruit together into one place.",
                   "A black hole opens in the field for two seconds and pulls in every fruit within reach, "
                   "packing them close for one sweeping slash.",
                   45)};
}

}  // namespace game
