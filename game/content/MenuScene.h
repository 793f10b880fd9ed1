#pragma once

#include <memory>

namespace engine {
class SpriteCache;
class World;
}  // namespace engine

namespace game {

/// The menu scene "02.Menu": a pager of five pages over a tab bar, opening on the middle one.
/// Each page has a content root, named below, that its page builder fills.
class MenuScene {
public:
    static constexpr const char* Name = "02.Menu";

    static constexpr const char* UpgradeContent = "UpgradeContent";
    static constexpr const char* SkinContent = "SkinContent";
    static constexpr const char* SkillContent = "SkillContent";
    static constexpr const char* ChapterContent = "ChapterContent";
    static constexpr const char* PerkListContent = "PerkListContent";
    static constexpr const char* RankingContent = "RankingContent";
    static constexpr const char* RankingFixed = "RankingFixed";

    static void Register(engine::World& world);
    /// With the sprites drawn once for several worlds (the tests).
    static void Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites);
};

}  // namespace game
