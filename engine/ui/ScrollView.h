#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// What a scroll view does at the edges of its content.
enum class MovementType {
    Unrestricted,  ///< the content goes anywhere
    Elastic,       ///< it can be pulled past an edge, resisting, and springs back
    Clamped,       ///< it stops at the edges
};

/// A `content` rectangle moved inside a `viewport` (its own rectangle when unset) by dragging,
/// along the axes it scrolls. After a drag it glides on (inertia) and slows by
/// `decelerationRate` per second; elastic content springs back within about `elasticity`
/// seconds. A drag that begins mostly along an axis it does not scroll is not taken: it goes on
/// to the parent (a vertical list inside a horizontal pager). Runs on real time, so it moves
/// while the game is paused. Positions are in the viewport's space; the normalized position is
/// 0..1 per axis (0 left or bottom, 1 right or top) and 0 while the content fits in the viewport.
class ScrollView : public UiComponent {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    /// Scrollbars that show the position; setting their value scrolls the view.
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    /// Told the normalized position after every frame in which the content moved.
    UiEvent<Vector2> onValueChanged;

    /// Canvas pixels per second the content glides at.
    Vector2 Velocity() const { return velocity; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetAxisPosition(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetAxisPosition(1, position); }

    unsigned PointerInterests() const override;
    /// Takes drags along its axes: with one axis only, a drag whose movement since the press
    /// leans the other way is refused.
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    const RectTransform* View() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Rect ContentBounds() const;
    /// The move that brings `bounds` back within the viewport on the scrolled axes.
    Vector2 Offset(const Rect& bounds) const;
    void MoveContent(Vector2 delta);
    bool PointerInView(Vector2 screen, Vector2& local) const;
    void SetAxisPosition(int axis, float position);
    void Glide(float deltaTime);
    void FollowScrollbars();
    void WriteScrollbars();

    bool dragging = false;
    Vector2 velocity;
    Vector2 dragStartPointer;
    Vector2 dragStartMin;
    Vector2 previousMin;
    bool hasPrevious = false;
    int seenBarChanges[2] = {0, 0};
};

}  // namespace engine
