/*
 * Answers the pointer routing's questions about any component through a dynamic cast: a UI
 * component replies through its virtuals, anything else gets the permissive default.
 */
#include "engine/ui/UiComponent.h"

namespace engine {

unsigned UiComponent::InterestsOf(const Component& component) {
    const auto* ui = dynamic_cast<const UiComponent*>(&component);
    return ui != nullptr ? ui->PointerInterests() : PointerInterest::All;
}

bool UiComponent::Accepts(const Component& component, const PointerEvent& event) {
    const auto* ui = dynamic_cast<const UiComponent*>(&component);
    return ui == nullptr || ui->AcceptsDrag(event);
}

}  // namespace engine
