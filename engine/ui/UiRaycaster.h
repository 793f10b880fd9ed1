#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Graphic;
class World;

/// Finds what the pointer is over on the world's canvases.
class UiRaycaster {
public:
    /// The topmost graphic under a screen point (field pixels, y up) that catches the pointer:
    /// a raycast target, not below a canvas group that lets the pointer through, inside its rect
    /// masks. Later canvases and later siblings are on top. Null when there is none.
    static Graphic* Raycast(const World& world, Vector2 screen);
};

}  // namespace engine
