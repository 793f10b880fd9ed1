#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

/// What the subtree above a graphic says of it.
struct GraphicContext {
    /// Product of the canvas groups' alphas.
    float alpha = 1.0f;
    /// False below a canvas group that lets the pointer through.
    bool blocksRaycasts = true;
    /// The intersection of the rect masks above, in canvas space; none when unclipped.
    std::optional<Rect> clip;
};

/// The order in which canvases are drawn and hit: the one walk that drawing and pointer tests share.
class CanvasWalk {
public:
    /// The enabled root canvases among `canvases` (those of the active objects, in scene order), by
    /// sorting order, then scene order.
    static std::vector<Canvas*> RootCanvases(const std::vector<Canvas*>& canvases);
    /// Visits the enabled graphics of the canvas's active objects that have a rectangle, in drawing
    /// order (back to front).
    static void Visit(Canvas& canvas, const std::function<void(Graphic&, const GraphicContext&)>& visit);

private:
    /// `graphics` is room for the object's graphics, shared by the whole walk so that it allocates once.
    static void VisitObject(SceneObject& object, GraphicContext context,
                            const std::function<void(Graphic&, const GraphicContext&)>& visit,
                            std::vector<Graphic*>& graphics);
};

}  // namespace engine
