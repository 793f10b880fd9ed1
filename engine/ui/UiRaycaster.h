#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Canvas;
class Graphic;

/// Finds what the pointer is over on the canvases.
class UiRaycaster {
public:
    /// The topmost graphic under a screen point (field pixels, y up) that catches the pointer on
    /// these root canvases, given in drawing order: a raycast target, not below a canvas group that
    /// lets the pointer through, inside its rect masks. Later canvases and later siblings are on
    /// top. Null when there is none.
    static Graphic* Raycast(const std::vector<Canvas*>& rootCanvases, Vector2 screen);
};

}  // namespace engine
