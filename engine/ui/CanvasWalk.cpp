/*
 * Picks and orders the root canvases, then walks one canvas's tree depth first and hands its
 * enabled graphics to a callback. Alpha, pointer blocking and clip gather in a context on the way
 * down.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<Canvas*> CanvasWalk::RootCanvases(const std::vector<Canvas*>& canvases) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases) {
        if (canvas->IsEnabled() && canvas->IsRoot()) {
            roots.push_back(canvas);
        }
    }
    // The sort must be stable: canvases with equal sorting orders keep the scene order they came
    // in.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void CanvasWalk::Visit(Canvas& canvas, const std::function<void(Graphic&, const GraphicContext&)>& visit) {
    if (!canvas.IsActiveAndEnabled()) {
        return;
    }
    std::vector<Graphic*> graphics;
    VisitObject(canvas.GetObject(), {}, visit, graphics);
}

// The context is taken by value, so what one object adds reaches its own subtree but not its
// siblings.
void CanvasWalk::VisitObject(SceneObject& object, GraphicContext context,
                             const std::function<void(Graphic&, const GraphicContext&)>& visit,
                             std::vector<Graphic*>& graphics) {
    if (!object.IsActiveInScene()) {
        return;
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsEnabled()) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once pointer blocking is false,
            // no group further down can turn it back on.
            context.alpha *= group->alpha;
            context.blocksRaycasts = context.blocksRaycasts && group->blocksRaycasts;
        }
    }
    const auto* mask = object.GetComponent<RectMask>();
    const auto* rect = object.GetComponent<RectTransform>();
    if (mask != nullptr && mask->IsEnabled() && rect != nullptr) {
        const Rect bounds = rect->CanvasRect();
        // This comes before the object's own graphics are visited, so a mask clips those as well
        // as its children.
        context.clip = context.clip ? context.clip->Intersect(bounds) : bounds;
    }
    // A graphic fills its object's rectangle; without one there is nothing to draw or hit.
    if (rect != nullptr) {
        // The shared list can be reused because this loop is done with it before the children
        // refill it.
        graphics.clear();
        object.AppendComponents(graphics);
        for (Graphic* graphic : graphics) {
            if (graphic->IsEnabled()) {
                visit(*graphic, context);
            }
        }
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        VisitObject(*object.Children()[i], context, visit, graphics);
    }
}

}  // namespace engine
