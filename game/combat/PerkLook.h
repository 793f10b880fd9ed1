#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/combat/Grade.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// The look of a perk template's named children (cards, badges, list items), found by name
/// depth-first from the template's root, the root included. A missing child, or one without the
/// component asked for, gives null and is skipped by the setters.
class PerkLook {
public:
    /// The four sprites of the grades, in grade order.
    struct GradeSprites {
        std::shared_ptr<const engine::Sprite> normal;
        std::shared_ptr<const engine::Sprite> rare;
        std::shared_ptr<const engine::Sprite> legendary;
        std::shared_ptr<const engine::Sprite> mythic;
    };

    static engine::Text* Label(engine::SceneObject& root, std::string_view name);
    static engine::Image* Picture(engine::SceneObject& root, std::string_view name);
    /// Sets the text of the label `name`, when there is one.
    static void SetText(engine::SceneObject& root, std::string_view name, const std::string& text);
    /// The image `name`, enabled and keeping its aspect; null when there is none.
    static engine::Image* PrepareIcon(engine::SceneObject& root, std::string_view name);
    /// The image takes its grade's sprite (a grade outside the four keeps its sprite) and is
    /// always switched to the sliced type.
    static void SetGradeSprite(engine::Image& image, Grade grade, const GradeSprites& sprites);
};

}  // namespace game
