/*
 * Turns pointer samples into hover, press, click and drag callbacks. `Update` runs once a frame
 * and settles hover first, then a press or a move, then a release. A press fixes the targets and
 * the parent chain that later frames work from, until the release clears them. Targets are held as
 * handles and looked up again at each use, since callbacks may destroy objects.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SafeInvoke.h"
#include "engine/ui/UiComponent.h"

namespace engine {

// The chain runs from the object itself up to its root, and callers rely on that order.
std::vector<Handle<SceneObject>> PointerRouter::ChainOf(SceneObject* object) {
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* current = object; current != nullptr; current = current->Parent()) {
        chain.emplace_back(current);
    }
    return chain;
}

SceneObject* PointerRouter::FindAnswering(SceneObject* start, unsigned interest) {
    for (SceneObject* current = start; current != nullptr; current = current->Parent()) {
        for (const auto& component : current->Components()) {
            if (component->IsActiveAndEnabled() && (UiComponent::InterestsOf(*component) & interest) != 0) {
                return current;
            }
        }
    }
    return nullptr;
}

void PointerRouter::Send(SceneObject* target, Callback callback, const PointerEvent& event) {
    if (target == nullptr || target->IsDestroyed()) {
        return;
    }
    // A copy, because a callback may add or remove components; the shared pointers also keep each
    // one alive during its own call.
    const std::vector<std::shared_ptr<Component>> components = target->Components();
    for (const auto& component : components) {
        // Checked just before each call, as an earlier component's callback may have disabled or
        // destroyed this one.
        if (!component->IsDestroyed() && component->IsActiveAndEnabled()) {
            SafeInvoke([&] { (component.get()->*callback)(event); });
        }
    }
}

bool PointerRouter::Contains(const std::vector<Handle<SceneObject>>& chain, const SceneObject* object) {
    // Without the null test, a missing object would match a link whose own object is gone.
    return object != nullptr &&
           std::any_of(chain.begin(), chain.end(), [object](const Handle<SceneObject>& link) { return link.Get() == object; });
}

void PointerRouter::Update(const PointerSample& sample, SceneObject* hovered) {
    PointerEvent event;
    event.position = sample.position;
    // The first sample has nothing to be compared with, so it counts as no movement.
    event.delta = hasPosition ? sample.position - lastPosition : Vector2{};
    event.pressPosition = pressing ? pressPosition : sample.position;
    lastPosition = sample.position;
    hasPosition = true;

    UpdateHover(hovered, event);
    if (sample.pressedThisFrame) {
        Press(hovered, event);
    } else if (pressing && event.delta != Vector2{}) {
        // Only real moves are stored, so the end of a drag can report the last one even if the
        // pointer rests at release.
        lastMove = event.delta;
        // With a threshold of 10, a pointer 6 across and 8 up from the press is exactly 10 away
        // and starts the drag.
        if (!dragDecided && Vector2::Distance(event.position, pressPosition) >= dragThreshold) {
            TryBeginDrag(event);
        }
        if (SceneObject* target = dragTarget.Get()) {
            Send(target, &Component::OnDrag, event);
        }
    }
    // Not an `else` of the press: a press and release within one frame still give down, up and
    // click.
    if (sample.releasedThisFrame && pressing) {
        Release(hovered, event);
    }
}

void PointerRouter::UpdateHover(SceneObject* hovered, const PointerEvent& event) {
    std::vector<Handle<SceneObject>> chain = ChainOf(hovered);
    // Exits go from the innermost object outwards and enters from the outermost inwards. Moving
    // between two children of one panel sends the panel neither, as it is in both chains.
    for (const Handle<SceneObject>& old : hoverChain) {
        if (!Contains(chain, old.Get())) {
            Send(old.Get(), &Component::OnPointerExit, event);
        }
    }
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        if (!Contains(hoverChain, link->Get())) {
            Send(link->Get(), &Component::OnPointerEnter, event);
        }
    }
    // Replaced only now, because both loops compare against the old chain.
    hoverChain = std::move(chain);
}

void PointerRouter::Press(SceneObject* hovered, PointerEvent& event) {
    pressing = true;
    pressPosition = event.position;
    event.pressPosition = pressPosition;
    event.delta = {};
    lastMove = {};
    pressChain = ChainOf(hovered);
    downTarget = FindAnswering(hovered, PointerInterest::Down);
    clickTarget = FindAnswering(hovered, PointerInterest::Click);
    dragTarget.Reset();
    downCancelled = false;
    dragDecided = false;
    Send(downTarget.Get(), &Component::OnPointerDown, event);
}

void PointerRouter::TryBeginDrag(PointerEvent& event) {
    // Set even if nobody takes the drag, so each press gets a single attempt.
    dragDecided = true;
    for (const Handle<SceneObject>& link : pressChain) {
        SceneObject* object = link.Get();
        if (object == nullptr || !object->IsActiveInScene()) {
            continue;
        }
        const bool taken = std::any_of(object->Components().begin(), object->Components().end(), [&](const auto& component) {
            return component->IsActiveAndEnabled() && (UiComponent::InterestsOf(*component) & PointerInterest::Drag) != 0 &&
                   UiComponent::Accepts(*component, event);
        });
        if (!taken) {
            continue;
        }
        // Cleared for each candidate, or a refusal by one object would count for the next.
        event.passToParent = false;
        Send(object, &Component::OnBeginDrag, event);
        if (event.passToParent) {
            continue;
        }
        dragTarget = object;
        break;
    }
    // The same event goes on to the up and drag callbacks, which must not see a refusal left by
    // the last candidate.
    event.passToParent = false;
    SceneObject* target = dragTarget.Get();
    if (target != nullptr && target != downTarget.Get()) {
        if (!downCancelled) {
            Send(downTarget.Get(), &Component::OnPointerUp, event);
        }
        // Tells `Release` that the up has already been sent; clearing the click target makes its
        // `Contains` test fail, so no click follows.
        downCancelled = true;
        clickTarget.Reset();
    }
}

void PointerRouter::Release(SceneObject* hovered, PointerEvent& event) {
    pressing = false;
    if (!downCancelled) {
        Send(downTarget.Get(), &Component::OnPointerUp, event);
    }
    // The chain is that of the object now under the pointer, so releasing over a child of the
    // click target still clicks.
    if (Contains(ChainOf(hovered), clickTarget.Get())) {
        Send(clickTarget.Get(), &Component::OnPointerClick, event);
    }
    if (SceneObject* target = dragTarget.Get()) {
        event.delta = lastMove;
        Send(target, &Component::OnEndDrag, event);
    }
    downTarget.Reset();
    clickTarget.Reset();
    dragTarget.Reset();
    pressChain.clear();
}

}  // namespace engine
