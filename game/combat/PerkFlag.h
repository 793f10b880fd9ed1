#pragma once

namespace game {

/// Bit set of owned perk effects; a set of perks is the bitwise OR of its members.
enum class PerkFlag : int {
    None = 0,
    Electric = 1,  // ElectricChain: the chain after every landed hit and skill impact
    Boom = 2,  // Enemy: a dying fruit may burst
    Bleeding = 4,  // Enemy: the scald deals its ticks
    Waving = 8,  // Swipe: a wave at every landed hit
    IceSword = 16,  // Enemy: a landed hit slows the fruit
    CriticalArea = 32,  // Enemy: widens the swipe's critical spot
    Dagger = 64,  // Player: automatic dagger volleys
    CriticalDagger = 128,  // Swipe: daggers on every critical landed hit
    ThreeAttackCrit = 256,  // Swipe: every third cut is critical
    KillDagger = 512,  // Enemy: a dying fruit launches a dagger
    ComboMaster = 1024,  // no reader: owned and nothing more
    ScreenEnemyPowerUp = 2048,  // Swipe: attackable fruit add to each landed hit
    NotCritical = 4096,  // Swipe: no cut is critical
    AfterimageSlash = 8192,  // Swipe: a ghost sword after every landed hit
    DeathFlower = 16384,  // Player, Swipe, Enemy: doubles every dagger count
};

constexpr PerkFlag operator|(PerkFlag a, PerkFlag b) { return static_cast<PerkFlag>(static_cast<int>(a) | static_cast<int>(b)); }
constexpr PerkFlag operator&(PerkFlag a, PerkFlag b) { return static_cast<PerkFlag>(static_cast<int>(a) & static_cast<int>(b)); }
constexpr PerkFlag operator~(PerkFlag a) { return static_cast<PerkFlag>(~static_cast<int>(a)); }

}  // namespace game
