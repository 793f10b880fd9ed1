#pragma once

namespace game {

/// The slows running on one enemy's fall speed, which other code (a respawn, an angry melon, a
/// skill that ends) may also write meanwhile. Each running slow halves the speed once; a write
/// made during slows is taken as the new unslowed speed, so when the last slow ends the enemy
/// falls at the speed it was last given, never at a multiple of it.
class SlowStack {
public:
    /// Halves `speed` once more; returns the life the slow belongs to.
    int Begin(float& speed);
    /// Ends one slow of `life` (none of an earlier life): `speed` becomes the unslowed speed
    /// halved once per slow still running. True when no slow runs any more.
    bool End(float& speed, int life);
    /// Takes a write to `speed` made during slows as the new unslowed speed, still slowed.
    void Sync(float& speed);
    /// Forgets every running slow: a new life begins.
    void Clear();

private:
    void Apply(float& speed);

    int depth = 0;
    int life = 0;
    float unslowed = 0.0f;
    float applied = 0.0f;
};

}  // namespace game
