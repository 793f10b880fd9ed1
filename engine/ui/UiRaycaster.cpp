/*
 * Walks the canvases in drawing order and lets each hit overwrite the one before, so the last hit
 * is the topmost.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/SafeInvoke.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* UiRaycaster::Raycast(const std::vector<Canvas*>& rootCanvases, Vector2 screen) {
    Graphic* top = nullptr;
    for (Canvas* canvas : rootCanvases) {
        // Converted once per canvas, because clips and hit tests work in that canvas's own space.
        const Vector2 point = canvas->ScreenToCanvasPoint(screen);
        CanvasWalk::Visit(*canvas, [&](Graphic& graphic, const GraphicContext& context) {
            if (!graphic.raycastTarget || !context.blocksRaycasts) {
                return;
            }
            if (context.clip && !context.clip->Contains(point)) {
                return;
            }
            // A hit test that throws leaves the earlier hit standing.
            SafeInvoke([&] {
                if (graphic.HitTest(point)) {
                    top = &graphic;
                }
            });
        });
    }
    return top;
}

}  // namespace engine
