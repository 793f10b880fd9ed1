#pragma once

namespace engine {
class SceneObject;
class SpriteCache;
}  // namespace engine

namespace game {

class Fade;

/// The menu's chapter page inside its content root: the selected chapter's map and title, its
/// best stage, the carousel of the three story chapters with their locks, the Gold Dungeon and
/// Infinity Mode buttons with the Infinity Mode record, and the start button.
class ChapterPage {
public:
    static void Build(engine::SceneObject& root, engine::SpriteCache& sprites, Fade& fade);
};

}  // namespace game
