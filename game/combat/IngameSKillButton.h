#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

namespace game {

/// The in-game skill button: shows the chosen skill's icon and fires it when pressed.
class IngameSKillButton : public engine::Component {
public:
    /// Own, taken at creation.
    engine::Handle<engine::Image> image;

    /// Takes its image and shows the current skill's icon.
    void OnCreate() override;
    /// Fires the current skill (bound to the button's click).
    void SkillOn();
};

}  // namespace game
