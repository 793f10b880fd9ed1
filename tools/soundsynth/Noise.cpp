/*
 * Each call shifts and xors the state, which zero would freeze.
 */
#include "tools/soundsynth/Noise.h"

namespace soundsynth {

float Noise::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483647.5f - 1.0f;
}

}  // namespace soundsynth
