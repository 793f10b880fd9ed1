#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

/// Keeps its object, at its own depth, on the world point that the main camera shows under the
/// pivot of a UI rectangle, so that world objects (EXP orbs, coins) can fly to a counter or bar
/// on the canvas. Follows the rectangle and the camera after every frame's updates.
class ScreenAnchor : public engine::Component {
public:
    /// The UI rectangle followed; without one, or without a canvas or main camera, the object
    /// stays where it is.
    engine::Handle<engine::RectTransform> target;

    void OnEnable() override;
    void OnLateFrame() override;

private:
    void Follow();

    engine::Handle<engine::Camera> camera;
};

}  // namespace game
