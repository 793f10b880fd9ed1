#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace game {

/// One row of the sound table: a key and the clip it plays.
struct SoundData {
    std::string name;
    std::shared_ptr<const engine::AudioClip> clip;
};

}  // namespace game
