#pragma once

#include <memory>
#include <string>

#include "game/combat/Grade.h"

namespace engine {
class Sprite;
}

namespace game {

/// A designer-made perk: `id` is the effect key (a Korean word), `name` the display name.
struct PerkData {
    std::string id;
    std::string name;
    Grade grade = Grade::Normal;
    std::string perkDescription;
    std::shared_ptr<const engine::Sprite> perkIcon;
};

}  // namespace game
