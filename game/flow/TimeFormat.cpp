/*
 * Floors the seconds, raises a negative result to 0 and splits it by 60, so 3725.9 reads 62:05.
 */
#include "game/flow/TimeFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

std::string TimeFormat::MinutesSeconds(float seconds) {
    const long long whole = std::max(0LL, static_cast<long long>(std::floor(seconds)));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

}  // namespace game
