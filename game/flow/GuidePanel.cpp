/*
 * Steps through a list of pages with two arrow buttons. The clicks change `currentPage` within the
 * list's bounds, and `UpdatePage` then derives the visibility of the pages and the state of the
 * buttons from that one index.
 */
#include "game/flow/GuidePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

void GuidePanel::OnFirstFrame() {
    // The listeners hold a handle and test it on each click, so a click does nothing once the
    // panel is gone.
    const engine::Handle<GuidePanel> self = this;
    if (nextBtn) {
        nextBtn->onClick.AddListener([self] {
            if (self) {
                self->Next();
            }
        });
    }
    if (previousBtn) {
        previousBtn->onClick.AddListener([self] {
            if (self) {
                self->Previous();
            }
        });
    }
    UpdatePage();
}

void GuidePanel::Next() {
    if (currentPage < static_cast<int>(pages.size()) - 1) {
        ++currentPage;
        UpdatePage();
    }
}

void GuidePanel::Previous() {
    if (currentPage > 0) {
        --currentPage;
        UpdatePage();
    }
}

void GuidePanel::UpdatePage() {
    // The cast comes before the subtraction, so an empty list gives -1 instead of a wrapped
    // unsigned value; next is then disabled and okay hidden.
    const int last = static_cast<int>(pages.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        if (pages[static_cast<std::size_t>(i)]) {
            pages[static_cast<std::size_t>(i)]->SetActive(i == currentPage);
        }
    }
    if (previousBtn) {
        previousBtn->interactable = currentPage > 0;
    }
    if (nextBtn) {
        nextBtn->interactable = currentPage < last;
    }
    if (okayBtn) {
        okayBtn->GetObject().SetActive(currentPage == last);
    }
}

}  // namespace game
