#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Which pointer callbacks a component answers, as bits.
namespace PointerInterest {
inline constexpr unsigned None = 0;
inline constexpr unsigned Hover = 1;  ///< enter and exit
inline constexpr unsigned Down = 2;   ///< down and up
inline constexpr unsigned Click = 4;
inline constexpr unsigned Drag = 8;  ///< begin drag, drag and end drag
inline constexpr unsigned All = Hover | Down | Click | Drag;
}  // namespace PointerInterest

/// Base of the UI layer's components. It tells the pointer routing which callbacks the
/// component answers, so that a press on a label inside a button reaches the button and a drag
/// a control does not take goes on to its parent. Components that are not UI components (the
/// game's behaviours) count as answering every callback and taking every drag.
class UiComponent : public Component {
public:
    /// The callbacks this component answers; none by default.
    virtual unsigned PointerInterests() const { return PointerInterest::None; }
    /// Whether this component takes a drag that begins with `event` (its first movement).
    virtual bool AcceptsDrag(const PointerEvent& /*event*/) const { return true; }

    /// The interests of any component: a UI component's own, everything for other behaviours.
    static unsigned InterestsOf(const Component& component);
    /// Whether any component takes a drag: only a UI component can refuse one.
    static bool Accepts(const Component& component, const PointerEvent& event);
};

}  // namespace engine
