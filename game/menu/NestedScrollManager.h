#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
class Scrollbar;
class Slider;
}  // namespace engine

namespace game {

/// The menu's horizontal pager of five pages and its tab bar. The pager's position is its
/// scrollbar's value; page i sits at 0.25 × i and the menu opens on the middle page. A drag
/// that ends on the page where it began turns the page when its last move was a flick (more
/// than 18 screen pixels); a tab click goes to its page. Off a drag the value glides a tenth of
/// the way to its target every frame; the selected tab widens and its icon rises and grows.
/// Lives on the pager object (tagged "NestedScrollManager"), beside its scroll view.
class NestedScrollManager : public engine::Component {
public:
    static constexpr int SIZE = 5;

    engine::Handle<engine::Scrollbar> scrollbar;
    /// The pager's content; its children are the five pages, in order.
    engine::Handle<engine::SceneObject> contentTr;
    engine::Handle<engine::Slider> tabSlider;
    std::array<engine::Handle<engine::RectTransform>, SIZE> BtnRect;
    std::array<engine::Handle<engine::RectTransform>, SIZE> BtnImageRect;

    std::array<float, SIZE> pos{};
    float distance = 0.0f;
    float curPos = 0.0f;
    float targetPos = 0.0f;
    bool isDrag = false;
    int targetIndex = 0;

    /// Bound to tab button n.
    void TabClick(int n);
    /// The page the scrollbar is within an eighth of (it becomes `targetIndex`) and its
    /// position; 0 with `targetIndex` kept when it is within none. The nested lists ask it too.
    float SetPos();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    /// Scrolls the list of the page being turned to back to its top.
    void VerticalScrollUp();
    void MoveTabs();
};

}  // namespace game
