#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

/// The game's one random source, seedable for repeatable runs and tests (main thread only).
class Random {
public:
    static void Seed(std::uint32_t seed);
    /// A float in min..max, both ends included.
    static float Range(float min, float max);
    /// An int in min..max−1 (the upper end excluded); min when max ≤ min.
    static int Range(int min, int max);
    /// A float in 0..1, both ends included.
    static float Value();
    /// A point inside the unit circle (uniform over its area).
    static Vector2 InsideUnitCircle();
    /// A point on the unit sphere (uniform over its surface).
    static Vector3 OnUnitSphere();
};

}  // namespace engine
