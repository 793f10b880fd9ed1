/*
 * Turns a fixed table of keys and clip names into sound rows, fetching each clip from the cache.
 */
#include "game/content/SoundTable.h"

#include "engine/audio/AudioClipCache.h"

namespace game {
namespace {

struct KeyClip {
    const char* key;
    const char* clip;
};

// Keys may share a clip: "critical", "wave" and "clear" each serve two keys.
constexpr KeyClip kTable[] = {
    {"히트", "hit"},         {"칼집", "sheath"},      {"공격", "attack"}, {"크리티컬", "critical"},
    {"크리티컬2", "critical"}, {"파동", "wave"},         {"파동2", "wave"},  {"전기", "electric"},
    {"시계", "clock"},        {"나무", "wood"},         {"골드", "gold"},   {"클리어", "clear"},
    {"클리어2", "clear"},
};

}  // namespace

std::vector<SoundData> SoundTable::Rows(engine::AudioClipCache& clips) {
    std::vector<SoundData> rows;
    for (const KeyClip& row : kTable) {
        rows.push_back({row.key, clips.Get(row.clip)});
    }
    return rows;
}

}  // namespace game
