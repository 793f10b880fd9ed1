#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace engine {
class RectTransform;
class UiEffect;
}  // namespace engine

namespace game {

/// The hover look of a perk card: while the pointer is over the card, `target` grows by
/// `hoverScale` and `uiEffect` shows.
class Perk : public engine::Component {
public:
    /// What is scaled; the card's own rectangle when not set.
    engine::Handle<engine::RectTransform> target;
    /// Shown only while hovered.
    engine::Handle<engine::UiEffect> uiEffect;
    float hoverScale = 1.06f;

    /// Takes `target` and its scale, and hides `uiEffect`.
    void OnCreate() override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;

private:
    engine::Vector3 baseScale = engine::Vector3::One();
};

}  // namespace game
