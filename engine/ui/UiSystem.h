#pragma once

#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/CanvasIndex.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class Canvas;
class IRenderer;
class InputField;
class InputState;
class SceneObject;
class World;

/// The UI's hooks into the frame. At the frame's start (after the input system, so add it after
/// that one) it lays the canvases out and routes the pointer (see `PointerRouter`) to the
/// topmost UI object under it, or, over no UI, to the object a world picker names; it passes
/// the frame's typed text, then Backspace, to the focused input field. It draws every canvas as an overlay of
/// the world's render system, over the world's sprites, so add it after that one. Without a
/// render system nothing is drawn.
/// Added to a world with `world.AddSystem<UiSystem>(world, renderer)`.
class UiSystem : public EngineSystem {
public:
    /// Picks the world object under a screen point for the pointer, or null.
    using WorldPicker = std::function<SceneObject*(Vector2 screen)>;

    /// Canvases are sized to `renderer`'s field (null: they keep their default field).
    explicit UiSystem(World& world, const IRenderer* renderer = nullptr);

    void SetWorldPicker(WorldPicker picker) { worldPicker = std::move(picker); }
    /// Pixels the pointer must move from the press before a drag begins (default 10).
    void SetDragThreshold(float pixels) { router.dragThreshold = pixels; }

    /// Whether the pointer was over a UI graphic that catches it at this frame's start.
    bool IsPointerOverUI() const { return pointerOverUi; }
    /// Whether a UI graphic that catches the pointer lies under this screen point now.
    bool IsUiAt(Vector2 screen) const;

    /// Called by a field that takes the focus: any other focused field loses it.
    void SetFocus(InputField* field);
    /// Called by a field that loses the focus.
    void ClearFocus(const InputField* field);

    /// Sizes the canvases to the renderer's field and arranges their rectangles and layouts.
    void Layout() { LayoutFor(fieldRenderer); }
    /// Sizes the canvases to `target`'s field, lays them out and draws them on it.
    void DrawCanvases(IRenderer& target);

    void BeginFrame() override;

private:
    void RoutePointer(const InputState& state);
    void DeliverKeys(const InputState& state);

    /// Lays the canvases out for `target` (see `Layout`); the root canvases, in drawing order.
    std::vector<Canvas*> LayoutFor(const IRenderer* target);

    World& world;
    // A cache of what the scene holds, so asking what is under a point may refresh it.
    mutable CanvasIndex canvasIndex;
    const IRenderer* fieldRenderer;
    WorldPicker worldPicker;
    PointerRouter router;
    Handle<InputField> focused;
    bool pointerOverUi = false;
};

}  // namespace engine
