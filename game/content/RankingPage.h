#pragma once

namespace engine {
class SceneObject;
class SpriteCache;
class World;
}  // namespace engine

namespace game {

/// The menu's ranking page: the ranking list (one row per entry of the service's list, from the
/// template `RowTemplate`), the player's nickname with its entry panel, and the loading overlay.
/// The service address comes from the ranking setting.
class RankingPage {
public:
    static constexpr const char* RowTemplate = "RankListItem";

    /// Fills `pageRoot` (a rectangle covering the page) and registers the row template once.
    static void Build(engine::World& world, engine::SceneObject& pageRoot, engine::SpriteCache& sprites);
};

}  // namespace game
