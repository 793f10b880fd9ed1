/*
 * Works out the slowed speed afresh from the unslowed one at each change.
 */
#include "game/combat/SlowStack.h"

#include <cmath>

namespace game {

int SlowStack::Begin(float& speed) {
    Sync(speed);
    if (depth == 0) {
        unslowed = speed;
    }
    ++depth;
    Apply(speed);
    return life;
}

bool SlowStack::End(float& speed, int slowLife) {
    // Clear raises `life`, so a slow begun before it cannot end a newer one.
    if (slowLife != life || depth == 0) {
        return false;
    }
    Sync(speed);
    --depth;
    Apply(speed);
    return depth == 0;
}

void SlowStack::Sync(float& speed) {
    if (depth > 0 && speed != applied) {
        unslowed = speed;
        Apply(speed);
    }
}

void SlowStack::Clear() {
    depth = 0;
    ++life;
}

void SlowStack::Apply(float& speed) {
    // Two slows on a speed of 8 give 8 * 0.25 = 2.
    applied = unslowed * std::ldexp(1.0f, -depth);
    speed = applied;
}

}  // namespace game
