#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

/// The text a label shows. Stands in for the engine's UI text label, which is not there yet;
/// the stage and game-over code write only `text`.
class TextLabel : public engine::Component {
public:
    std::string text;
};

}  // namespace game
