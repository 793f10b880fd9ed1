/*
 * Checks the numeric save members against two tables of minimums. Both public functions walk the
 * same tables but repair differently: `ResetOutOfRange` falls back to the default and reports it,
 * while `Clamped` moves to the nearest bound without a report. For an `attackPower` of -1 the
 * first gives 30 and the second 0.
 */
#include "game/flow/SaveDataRanges.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/MathUtil.h"

namespace game {
namespace {

// The pointer to member lets one loop read and write any listed field of a record; `name` is used
// for the problem text.
struct IntMember {
    const char* name;
    int SaveData::*member;
    int minimum;
};

struct FloatMember {
    const char* name;
    float SaveData::*member;
    float minimum;
};

// A numeric member added to `SaveData` is checked only once it has a row here or in
// `FloatMembers`. No maximum is needed, since an int cannot exceed its own largest value.
constexpr IntMember IntMembers[] = {
    {"gold", &SaveData::gold, 0},
    {"swipeCount", &SaveData::swipeCount, 1},
    {"attackPowerLevel", &SaveData::attackPowerLevel, 1},
    {"criticalDamageLevel", &SaveData::criticalDamageLevel, 1},
    {"swipeCountLevel", &SaveData::swipeCountLevel, 1},
    {"attackPowerCost", &SaveData::attackPowerCost, 0},
    {"criticalDamageCost", &SaveData::criticalDamageCost, 0},
    {"swipeCountCost", &SaveData::swipeCountCost, 0},
    {"infinityModeTopStage", &SaveData::infinityModeTopStage, 0},
    {"chapter1BestStage", &SaveData::chapter1BestStage, 0},
    {"chapter2BestStage", &SaveData::chapter2BestStage, 0},
    {"chapter3BestStage", &SaveData::chapter3BestStage, 0},
};

constexpr FloatMember FloatMembers[] = {
    {"attackPower", &SaveData::attackPower, 0.0f},
    {"criticalPlusDamage", &SaveData::criticalPlusDamage, 0.0f},
};

constexpr float FloatMaximum = std::numeric_limits<float>::max();

// NaN fails both comparisons and infinity fails the second, so neither counts as in range.
bool InRange(float value, float minimum) { return value >= minimum && value <= FloatMaximum; }

}  // namespace

void SaveDataRanges::ResetOutOfRange(SaveData& data, std::vector<std::string>& problems) {
    const SaveData defaults;
    for (const IntMember& entry : IntMembers) {
        if (data.*entry.member < entry.minimum) {
            // The text is built before the reset so that it shows the rejected value, as in
            // "swipeCount: 0 is below 1".
            problems.push_back(std::string(entry.name) + ": " + std::to_string(data.*entry.member) +
                               " is below " + std::to_string(entry.minimum));
            data.*entry.member = defaults.*entry.member;
        }
    }
    for (const FloatMember& entry : FloatMembers) {
        if (!InRange(data.*entry.member, entry.minimum)) {
            problems.push_back(std::string(entry.name) + ": " + std::to_string(data.*entry.member) +
                               " is out of range");
            data.*entry.member = defaults.*entry.member;
        }
    }
}

SaveData SaveDataRanges::Clamped(SaveData data) {
    const SaveData defaults;
    for (const IntMember& entry : IntMembers) {
        data.*entry.member = std::max(data.*entry.member, entry.minimum);
    }
    for (const FloatMember& entry : FloatMembers) {
        float& value = data.*entry.member;
        // NaN is caught first because it has no order and clamping could let it through. Infinity
        // becomes the largest finite float.
        value = std::isnan(value) ? defaults.*entry.member : engine::MathUtil::Clamp(value, entry.minimum, FloatMaximum);
    }
    return data;
}

}  // namespace game
