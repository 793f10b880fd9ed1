/*
 * Chooses the owner of a drag once, when it begins, and keeps the choice in forParent so that the
 * later moves and the end take the same route.
 */
#include "game/menu/ScrollScript.h"

#include <cmath>

#include "engine/core/PointerEvent.h"
#include "engine/core/World.h"
#include "game/menu/NestedScrollManager.h"

namespace game {

void ScrollScript::OnFirstFrame() {
    // Without a tagged pager both handles stay unset, and sideways drags then scroll the list too.
    if (engine::SceneObject* pager = GetWorld().FindWithTag("NestedScrollManager")) {
        NM = pager->GetComponent<NestedScrollManager>();
        parentScrollRect = pager->GetComponent<engine::ScrollView>();
    }
}

bool ScrollScript::AcceptsDrag(const engine::PointerEvent& /*event*/) const { return true; }

void ScrollScript::OnBeginDrag(const engine::PointerEvent& event) {
    // A delta of (5, -3) goes to the pager; (3, 5) and the tie (4, 4) stay with the list.
    forParent = std::abs(event.delta.x) > std::abs(event.delta.y);
    if (forParent && NM && parentScrollRect) {
        NM->curPos = NM->SetPos();
        parentScrollRect->OnBeginDrag(event);
        return;
    }
    // Undoes a sideways choice when the pager is incomplete; otherwise OnDrag and OnEndDrag would
    // go through unset handles.
    forParent = false;
    ScrollView::OnBeginDrag(event);
}

void ScrollScript::OnDrag(const engine::PointerEvent& event) {
    if (forParent) {
        NM->isDrag = true;
        parentScrollRect->OnDrag(event);
        return;
    }
    ScrollView::OnDrag(event);
}

void ScrollScript::OnEndDrag(const engine::PointerEvent& event) {
    if (forParent) {
        NM->OnEndDrag(event);
        parentScrollRect->OnEndDrag(event);
        return;
    }
    ScrollView::OnEndDrag(event);
}

}  // namespace game
