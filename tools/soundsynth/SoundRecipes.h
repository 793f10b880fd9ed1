#pragma once

#include <span>

#include "tools/soundsynth/Track.h"

namespace soundsynth {

/// How each of the game's sound clips is made.
class SoundRecipes {
public:
    struct Recipe {
        /// The clip's file name without extension.
        const char* name;
        Track (*make)();
    };

    /// Every clip, in a fixed order; each recipe makes the same samples every time.
    static std::span<const Recipe> All();
};

}  // namespace soundsynth
