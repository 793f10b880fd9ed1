/*
 * Pages the menu by steering a scrollbar value towards a target position. Drags and tab clicks
 * only choose targetPos and targetIndex; OnFrame then moves the value and sizes the tabs, and
 * MoveTabs eases the icons after them. SetPos is the shared step that turns the current value into
 * a page, and it changes targetIndex as it does so.
 */
#include "game/menu/NestedScrollManager.h"

#include "engine/core/PointerEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "game/menu/ScrollScript.h"

namespace game {
namespace {

constexpr float kFlick = 18.0f;
constexpr float kGlide = 0.1f;
constexpr float kSelectedTabWidth = 241.0f;
constexpr float kTabWidth = 117.0f;
constexpr float kSelectedIconY = -23.0f;
constexpr float kIconStep = 0.25f;
constexpr float kSelectedIconScale = 1.2f;
// The icons stay where the scene put them for the first moments, while the layout settles.
constexpr float kIconsStillFor = 0.1f;

engine::Vector2 Towards(engine::Vector2 from, engine::Vector2 to, float fraction) {
    return from + (to - from) * fraction;
}

}  // namespace

void NestedScrollManager::OnFirstFrame() {
    // Five pages leave four gaps, so distance is 0.25 and the positions are 0, 0.25, 0.5, 0.75 and
    // 1.
    distance = 1.0f / static_cast<float>(SIZE - 1);
    for (int i = 0; i < SIZE; ++i) {
        pos[static_cast<std::size_t>(i)] = distance * static_cast<float>(i);
    }
    targetIndex = 2;
    targetPos = 0.5f;
    if (scrollbar) {
        scrollbar->SetValue(0.5f);
    }
    if (tabSlider) {
        tabSlider->SetValue(0.5f);
    }
}

float NestedScrollManager::SetPos() {
    const float value = scrollbar->Value();
    for (int i = 0; i < SIZE; ++i) {
        const float page = pos[static_cast<std::size_t>(i)];
        // Each page owns the open range half a gap to either side: 0.3 lies between 0.125 and
        // 0.375, so it gives page 1 and returns 0.25.
        if (value < page + distance * 0.5f && value > page - distance * 0.5f) {
            targetIndex = i;
            return page;
        }
    }
    return 0.0f;
}

void NestedScrollManager::OnBeginDrag(const engine::PointerEvent& /*event*/) { curPos = SetPos(); }

void NestedScrollManager::OnDrag(const engine::PointerEvent& /*event*/) { isDrag = true; }

void NestedScrollManager::OnEndDrag(const engine::PointerEvent& event) {
    isDrag = false;
    targetPos = SetPos();
    // Exact comparison of floats works here because both values were copied from the same table.
    // If they differ, the drag itself reached another page and no flick is needed.
    if (targetPos == curPos) {
        // A move to the right goes to the previous page: from 0.5 a delta of 20 gives 0.25 and
        // index 1. The bounds keep the first and last pages from turning further; 1 + 0.25 exceeds
        // 1.01.
        if (event.delta.x > kFlick && curPos - distance >= 0.0f) {
            targetPos = curPos - distance;
            --targetIndex;
        } else if (event.delta.x < -kFlick && curPos + distance <= 1.01f) {
            targetPos = curPos + distance;
            ++targetIndex;
        }
    }
    VerticalScrollUp();
}

void NestedScrollManager::TabClick(int n) {
    curPos = SetPos();
    // Must follow SetPos, which has just set targetIndex to the page being left. n indexes pos
    // directly, so it has to be 0 to 4.
    targetIndex = n;
    targetPos = pos[static_cast<std::size_t>(n)];
    VerticalScrollUp();
}

void NestedScrollManager::VerticalScrollUp() {
    if (!contentTr) {
        return;
    }
    const auto& pages = contentTr->Children();
    for (std::size_t i = 0; i < pages.size() && i < pos.size(); ++i) {
        engine::SceneObject& page = *pages[i];
        // Only the target page passes, and only if it differs from curPos, so staying on a page
        // keeps its list where it was. Both callers therefore set curPos and targetPos beforehand.
        if (page.GetComponent<ScrollScript>() == nullptr || pos[i] == curPos || pos[i] != targetPos) {
            continue;
        }
        if (page.Children().size() > 1) {
            // The list's scrollbar is expected as the page's second child; value 1 is the top.
            if (auto* bar = page.Children()[1]->GetComponent<engine::Scrollbar>()) {
                bar->SetValue(1.0f);
            }
        }
    }
}

void NestedScrollManager::OnFrame() {
    if (tabSlider) {
        tabSlider->SetValue(scrollbar->Value());
    }
    if (!isDrag) {
        // The step is a share of what remains, so it slows near the target: from 0.5 to 0.75 the
        // value goes to 0.525, then 0.5475.
        scrollbar->SetValue(scrollbar->Value() + (targetPos - scrollbar->Value()) * kGlide);
        for (int i = 0; i < SIZE; ++i) {
            if (engine::RectTransform* button = BtnRect[static_cast<std::size_t>(i)].Get()) {
                const float width = i == targetIndex ? kSelectedTabWidth : kTabWidth;
                button->SetSizeDelta({width, button->SizeDelta().y});
            }
        }
    }
    if (engine::Time::RealTime() >= kIconsStillFor) {
        MoveTabs();
    }
}

void NestedScrollManager::MoveTabs() {
    for (int i = 0; i < SIZE; ++i) {
        engine::RectTransform* icon = BtnImageRect[static_cast<std::size_t>(i)].Get();
        const engine::RectTransform* button = BtnRect[static_cast<std::size_t>(i)].Get();
        if (icon == nullptr || button == nullptr) {
            continue;
        }
        const bool selected = i == targetIndex;
        // The goal is read from the button each frame, so icons follow as the tabs change width;
        // only the selected icon has its height replaced.
        engine::Vector2 target = button->AnchoredPosition();
        if (selected) {
            target.y = kSelectedIconY;
        }
        icon->SetAnchoredPosition(Towards(icon->AnchoredPosition(), target, kIconStep));
        engine::Transform& transform = icon->GetTransform();
        const engine::Vector3 scale = transform.LocalScale();
        const float goal = selected ? kSelectedIconScale : 1.0f;
        // A newly selected icon grows from 1 to 1.05, then 1.0875, nearing 1.2.
        transform.SetLocalScale({scale.x + (goal - scale.x) * kIconStep, scale.y + (goal - scale.y) * kIconStep, 1.0f});
        const auto& children = icon->GetObject().Children();
        if (!children.empty()) {
            children.front()->SetActive(selected);
        }
    }
}

}  // namespace game
