#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/ScrollView.h"

namespace game {

class NestedScrollManager;

/// A vertical list on one page of the menu's pager. A drag whose first move is more sideways
/// than up or down belongs to the pager: it is handed to the pager's manager and scroll view
/// whole; any other drag scrolls the list. The page object carries it, with the list's
/// scrollbar as its second child.
class ScrollScript : public engine::ScrollView {
public:
    /// The current drag belongs to the pager.
    bool forParent = false;
    engine::Handle<NestedScrollManager> NM;
    engine::Handle<engine::ScrollView> parentScrollRect;

    /// Finds the pager: the object tagged "NestedScrollManager".
    void OnFirstFrame() override;
    /// Takes every drag, so that it can hand sideways ones on itself.
    bool AcceptsDrag(const engine::PointerEvent& event) const override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
};

}  // namespace game
