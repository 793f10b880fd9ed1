#pragma once

namespace engine {
class SceneObject;
class SpriteCache;
}  // namespace engine

namespace game {

/// The menu's perk page: every perk of the game in one scrolling list, Normal first and Mythic
/// last, each with its icon, name, grade and what it does.
class PerkListPage {
public:
    static constexpr const char* ItemTemplate = "PerkListItem";

    /// Fills the list's content root `content` (anchored across the top of its viewport): the
    /// item template ("SelectButton" frame, "Icon", "NameText", "GradeText", "DescriptionText"),
    /// registered once, and the list that makes one item per perk before its first frame.
    static void Build(engine::SceneObject& content, engine::SpriteCache& sprites);
};

}  // namespace game
