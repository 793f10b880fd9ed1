/*
 * Turns a vertical scroll list into a chapter picker. Each frame the item closest to the snap
 * position moves towards bigScale and full alpha, the others towards smallScale and kSmallAlpha,
 * and the content glides to targetPos unless a drag is under way. Letting go makes the closest
 * item the new target and stores its index as the selected chapter, so the order of the content's
 * children must match the Chapter values.
 */
#include "game/menu/ChapterScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/flow/ChapterManager.h"

namespace game {
namespace {

constexpr float kLiveRate = 10.0f;
constexpr float kSmallAlpha = 0.4f;

}  // namespace

unsigned ChapterScrollSnap::PointerInterests() const { return engine::PointerInterest::Drag; }

bool ChapterScrollSnap::AcceptsDrag(const engine::PointerEvent& event) const {
    return scrollRect && scrollRect->AcceptsDrag(event);
}

void ChapterScrollSnap::OnFirstFrame() {
    viewport = scrollRect->viewport ? scrollRect->viewport : scrollRect->GetComponent<engine::RectTransform>();
    // The two lists share one index per child; a child without a CanvasGroup still takes its
    // place, and ApplyLiveAlpha skips it.
    for (const auto& child : content->GetObject().Children()) {
        items.emplace_back(child->GetComponent<engine::RectTransform>());
        canvasGroups.emplace_back(child->GetComponent<engine::CanvasGroup>());
    }
    StartRoutine(InitSnap());
}

engine::Routine ChapterScrollSnap::InitSnap() {
    // The waits put the read of currentChapter after the frame in which this component starts, so
    // a chapter that ChapterPanel::OnFirstFrame selects in that same frame is already in place.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    SnapToIndex(static_cast<int>(ChapterManager::instance->currentChapter), true);
    // SnapToIndex ignores an index with no item and leaves targetPos alone; this line then keeps
    // the content resting where it is.
    targetPos = content->AnchoredPosition();
}

// Gives the item's centre in viewport space plus half the viewport's height: with height 600 and a
// centre at y −500 the result is −200. Zero is the middle of a viewport whose pivot is at its top.
// The index must be valid.
float ChapterScrollSnap::OffsetOf(int index) const {
    const engine::RectTransform& item = *items[static_cast<std::size_t>(index)];
    const engine::Vector2 centre = item.LocalRect().Center();
    const engine::Vector3 world = item.GetTransform().TransformPoint({centre.x, centre.y, 0.0f});
    const float y = viewport->GetTransform().InverseTransformPoint(world).y;
    return y + viewport->Size().y / 2.0f;
}

int ChapterScrollSnap::GetClosestIndex() const {
    int closest = 0;
    float best = 0.0f;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const float distance = std::abs(OffsetOf(i));
        if (i == 0 || distance < best) {
            closest = i;
            best = distance;
        }
    }
    return closest;
}

void ChapterScrollSnap::SnapToIndex(int index, bool immediate) {
    if (index < 0 || index >= static_cast<int>(items.size())) {
        return;
    }
    const engine::Vector2 now = content->AnchoredPosition();
    const engine::Vector2 target{now.x, now.y - OffsetOf(index)};
    if (immediate) {
        content->SetAnchoredPosition(target);
    }
    targetPos = target;
}

void ChapterScrollSnap::SnapToClosest() {
    const int index = GetClosestIndex();
    SnapToIndex(index, false);
    ChapterManager::instance->currentChapter = static_cast<Chapter>(index);
}

// At 0.016 s the step is 0.16; the clamp makes frames over 0.1 s land on the goal instead of
// overshooting it.
float ChapterScrollSnap::Step() const { return std::clamp(kLiveRate * engine::Time::DeltaTime(), 0.0f, 1.0f); }

void ChapterScrollSnap::ApplyLiveScaling() {
    const int closest = GetClosestIndex();
    const float step = Step();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        engine::Transform& transform = items[static_cast<std::size_t>(i)]->GetTransform();
        const float goal = i == closest ? bigScale : smallScale;
        const engine::Vector3 scale = transform.LocalScale();
        transform.SetLocalScale({scale.x + (goal - scale.x) * step, scale.y + (goal - scale.y) * step,
                                 scale.z + (goal - scale.z) * step});
    }
}

void ChapterScrollSnap::ApplyLiveAlpha() {
    const int closest = GetClosestIndex();
    const float step = Step();
    for (int i = 0; i < static_cast<int>(canvasGroups.size()); ++i) {
        if (engine::CanvasGroup* group = canvasGroups[static_cast<std::size_t>(i)].Get()) {
            const float goal = i == closest ? 1.0f : kSmallAlpha;
            group->alpha += (goal - group->alpha) * step;
        }
    }
}

void ChapterScrollSnap::OnFrame() {
    if (items.empty()) {
        return;
    }
    ApplyLiveScaling();
    ApplyLiveAlpha();
    // Gliding during a drag would pull the content back to the old target.
    if (!dragging) {
        const float glide = std::clamp(snapSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
        const engine::Vector2 now = content->AnchoredPosition();
        content->SetAnchoredPosition(now + (targetPos - now) * glide);
    }
}

void ChapterScrollSnap::OnBeginDrag(const engine::PointerEvent& /*event*/) { dragging = true; }

void ChapterScrollSnap::OnEndDrag(const engine::PointerEvent& /*event*/) {
    dragging = false;
    SnapToClosest();
}

}  // namespace game
