#pragma once

namespace engine {
class SceneObject;
class SpriteCache;
class World;
}  // namespace engine

namespace game {

/// The menu's ranking page: the ranking rows (from the template `RowTemplate`), the player's
/// nickname with its entry panel, and the loading overlay. The service address comes from the
/// ranking setting.
class RankingPage {
public:
    static constexpr const char* RowTemplate = "RankListItem";
    /// Canvas pixels at the top of the list kept clear for the nickname strip.
    static constexpr float NameStripHeight = 145.0f;

    /// Puts the rows into `listContent` (the content root of the page's vertical list) and the
    /// rest into `fixed` (a rectangle over the page that does not scroll, drawn over the list),
    /// and registers the row template once. The medals come from `sprites`.
    static void Build(engine::World& world, engine::SceneObject& listContent, engine::SceneObject& fixed,
                      engine::SpriteCache& sprites);
};

}  // namespace game
