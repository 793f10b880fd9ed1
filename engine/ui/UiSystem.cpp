/*
 * Ties the canvases to the frame: layout comes first, so that the raycast sees current rectangles,
 * then pointer routing, then keys. Drawing runs separately from the render system's overlay and
 * lays out again for the target it draws on. The focus handle is read afresh for the keys, so a
 * focus change made by a press already applies to that frame's text.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/SafeInvoke.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

UiSystem::UiSystem(World& owner, const IRenderer* renderer) : world(owner), canvasIndex(owner), fieldRenderer(renderer) {
    // The lookup happens only here, and the overlay keeps a bare `this`, so the render system must
    // not draw after this object is gone.
    if (auto* render = world.GetSystem<RenderSystem>()) {
        render->AddOverlay([this](IRenderer& target) { DrawCanvases(target); });
    }
}

bool UiSystem::IsUiAt(Vector2 screen) const { return UiRaycaster::Raycast(canvasIndex.RootCanvases(), screen) != nullptr; }

void UiSystem::SetFocus(InputField* field) {
    InputField* previous = focused.Get();
    // The new field is stored before the old one is deactivated: if the old one then calls
    // `ClearFocus`, it no longer matches and the new focus survives.
    focused = field;
    if (previous != nullptr && previous != field) {
        previous->DeactivateInputField();
    }
}

void UiSystem::ClearFocus(const InputField* field) {
    if (focused.Get() == field) {
        focused.Reset();
    }
}

std::vector<Canvas*> UiSystem::LayoutFor(const IRenderer* target) {
    std::vector<Canvas*> canvases = canvasIndex.RootCanvases();
    for (Canvas* canvas : canvases) {
        if (target != nullptr) {
            canvas->SetFieldSize({static_cast<float>(target->Width()), static_cast<float>(target->Height())});
        } else {
            canvas->UpdatePlacement();
        }
        if (auto* rect = canvas->GetComponent<RectTransform>()) {
            rect->ApplyUnlessUnchanged();
        }
    }
    // Layouts are arranged only after all the canvases are sized and their rectangles applied.
    for (const HorizontalLayout* layout : canvasIndex.Layouts()) {
        if (layout->IsEnabled()) {
            layout->Arrange();
        }
    }
    return canvases;
}

void UiSystem::DrawCanvases(IRenderer& target) {
    for (Canvas* canvas : LayoutFor(&target)) {
        UiPainter painter(target, *canvas);
        // Starts as none, matching the painter's whole-field start; from then on the viewport
        // changes only when the clip differs from the previous graphic's.
        std::optional<Rect> clip;
        CanvasWalk::Visit(*canvas, [&](Graphic& graphic, const GraphicContext& context) {
            if (context.clip != clip) {
                clip = context.clip;
                painter.SetClip(clip);
            }
            if (painter.IsClippedAway()) {
                return;
            }
            painter.SetAlpha(context.alpha);
            // Each graphic is drawn in its own catch, so one that throws does not stop those after
            // it.
            SafeInvoke([&] { graphic.Render(painter); });
        });
    }
}

void UiSystem::BeginFrame() {
    Layout();
    const auto* input = world.GetSystem<InputSystem>();
    // Without a pointer the frame ends here: neither the router nor the focused field is updated.
    if (input == nullptr || !input->State().HasPointer()) {
        pointerOverUi = false;
        return;
    }
    RoutePointer(input->State());
    DeliverKeys(input->State());
}

void UiSystem::RoutePointer(const InputState& state) {
    const Vector2 position = state.PointerPosition();
    Graphic* graphic = UiRaycaster::Raycast(canvasIndex.RootCanvases(), position);
    // Set before the world picker is asked, so a picked world object does not count as UI.
    pointerOverUi = graphic != nullptr;
    SceneObject* hovered = graphic != nullptr ? &graphic->GetObject() : nullptr;
    if (hovered == nullptr && worldPicker) {
        hovered = worldPicker(position);
    }
    InputField* field = focused.Get();
    if (field != nullptr && state.WasPointerPressedThisFrame()) {
        bool insideField = false;
        // Climbs from the hovered object through its parents, so a press on a child of the field
        // counts as inside; a press over nothing counts as outside.
        for (const SceneObject* current = hovered; current != nullptr; current = current->Parent()) {
            insideField = insideField || current == &field->GetObject();
        }
        if (!insideField) {
            field->DeactivateInputField();
        }
    }
    // Comes after the old field is deactivated, so a field that takes the focus from this press is
    // not dropped by the check above.
    router.Update({position, state.WasPointerPressedThisFrame(), state.WasPointerReleasedThisFrame()}, hovered);
}

void UiSystem::DeliverKeys(const InputState& state) {
    InputField* field = focused.Get();
    if (field == nullptr) {
        return;
    }
    if (!state.TypedText().empty()) {
        field->InsertText(state.TypedText());
    }
    if (state.WasKeyPressedThisFrame(Key::Backspace)) {
        field->DeleteBackward();
    }
}

}  // namespace engine
