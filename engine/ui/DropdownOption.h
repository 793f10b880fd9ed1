#pragma once

#include <memory>
#include <string>

namespace engine {

class Sprite;

/// One choice of a dropdown: its text and an optional icon.
struct DropdownOption {
    std::string text;
    std::shared_ptr<const Sprite> image;
};

}  // namespace engine
