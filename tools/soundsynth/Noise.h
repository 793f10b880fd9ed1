#pragma once

#include <cstdint>

namespace soundsynth {

/// White noise from a fixed seed, so every build writes the same clips.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed == 0 ? 1u : seed) {}

    /// The next value, uniform in -1..1.
    float Next();

private:
    std::uint32_t state;
};

}  // namespace soundsynth
