#pragma once

#include <functional>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class IRenderer;
class InputField;
class InputState;
class SceneObject;
class World;

/// The UI's hooks into the frame. At the frame's start (after the input system, so add it after
/// that one) it lays the canvases out and routes the pointer (see `PointerRouter`) to the
/// topmost UI object under it, or, over no UI, to the object a world picker names; it passes
/// Backspace and typed text to the focused input field. In the drawing step it draws every canvas
/// over what was drawn before it (add it after the system that draws the world), then resets the
/// viewport. Canvases are sized to the renderer's field.
class UiSystem : public EngineSystem {
public:
    /// Picks the world object under a screen point for the pointer, or null.
    using WorldPicker = std::function<SceneObject*(Vector2 screen)>;

    /// Without a renderer nothing is drawn and canvases keep their default field.
    UiSystem(World& world, IRenderer* renderer);

    void SetRenderer(IRenderer* value) { renderer = value; }
    void SetWorldPicker(WorldPicker picker) { worldPicker = std::move(picker); }
    /// Pixels the pointer must move from the press before a drag begins (default 10).
    void SetDragThreshold(float pixels) { router.dragThreshold = pixels; }

    /// Whether the pointer was over a UI graphic that catches it at this frame's start.
    bool IsPointerOverUI() const { return pointerOverUi; }

    /// The focused input field, or null.
    InputField* FocusedField() const { return focused.Get(); }
    /// Called by a field that takes the focus: any other focused field loses it.
    void SetFocus(InputField* field);
    /// Called by a field that loses the focus.
    void ClearFocus(const InputField* field);
    /// Typed UTF-8 text for the focused field.
    void ReceiveText(std::string_view utf8);

    /// Sizes the canvases to the field and arranges their rectangles and layouts.
    void Layout();
    /// Draws every canvas on `target`.
    void DrawCanvases(IRenderer& target);

    void BeginFrame() override;
    void Draw() override;

private:
    void RoutePointer(const InputState& state);
    void DeliverKeys(const InputState& state);

    World& world;
    IRenderer* renderer;
    WorldPicker worldPicker;
    PointerRouter router;
    Handle<InputField> focused;
    bool pointerOverUi = false;
};

}  // namespace engine
