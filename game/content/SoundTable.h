#pragma once

#include <vector>

#include "game/services/SoundData.h"

namespace engine {
class AudioClipCache;
}

namespace game {

/// The sound manager's table: the game's 13 sound keys on the synthesised clips.
class SoundTable {
public:
    static std::vector<SoundData> Rows(engine::AudioClipCache& clips);
};

}  // namespace game
