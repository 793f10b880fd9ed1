#pragma once

namespace game {

/// Bit set of owned perk effects; a set of perks is the bitwise OR of its members.
enum class PerkFlag : int {
    None = 0,
    Electric = 1,
    Boom = 2,
    Bleeding = 4,
    Waving = 8,
    IceSword = 16,
    CriticalArea = 32,
    Dagger = 64,
    CriticalDagger = 128,
    ThreeAttackCrit = 256,
    KillDagger = 512,
    ComboMaster = 1024,
    ScreenEnemyPowerUp = 2048,
    NotCritical = 4096,
    AfterimageSlash = 8192,
    DeathFlower = 16384,
};

constexpr PerkFlag operator|(PerkFlag a, PerkFlag b) { return static_cast<PerkFlag>(static_cast<int>(a) | static_cast<int>(b)); }
constexpr PerkFlag operator&(PerkFlag a, PerkFlag b) { return static_cast<PerkFlag>(static_cast<int>(a) & static_cast<int>(b)); }
constexpr PerkFlag operator~(PerkFlag a) { return static_cast<PerkFlag>(~static_cast<int>(a)); }

}  // namespace game
