#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// Switches a scene's two fade overlays; at creation it shows `fadeOut` and sets the time scale
/// to 1, so a scene always opens with time running.
class Fade : public engine::Component {
public:
    engine::Handle<engine::SceneObject> fadeIn;
    engine::Handle<engine::SceneObject> fadeOut;

    /// Hides `fadeOut`, shows `fadeIn`.
    void FadeIn();
    /// Hides `fadeIn`, shows `fadeOut`.
    void FadeOut();

    void OnCreate() override;
};

}  // namespace game
