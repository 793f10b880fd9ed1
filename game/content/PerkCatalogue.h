#pragma once

#include <memory>
#include <vector>

#include "game/combat/PerkData.h"
#include "game/combat/PerkLook.h"

namespace engine {
class Image;
class SceneObject;
class SpriteCache;
}  // namespace engine

namespace game {

/// The game's perks: one record for each effect id, with its name, grade, description and icon.
class PerkCatalogue {
public:
    struct Perks {
        /// Every perk, Normal first, each grade in the order a player meets them.
        std::vector<std::shared_ptr<const PerkData>> all;
        /// The attack-up perk, one of `all`: the roll's filler.
        std::shared_ptr<const PerkData> attackUp;
    };

    /// Builds the records with their icons from `sprites`; each call makes new records, so one
    /// scene's history never matches another's.
    static Perks Build(engine::SpriteCache& sprites);
    /// The card, badge and list-item frames of the four grades.
    static PerkLook::GradeSprites Frames(engine::SpriteCache& sprites);
    /// A grade frame image on `object`: sliced, so its rounded border keeps its width at any
    /// size; it lets the pointer through.
    static engine::Image& Frame(engine::SceneObject& object, engine::SpriteCache& sprites);
};

}  // namespace game
