#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

/// A paged help panel: one page shown at a time, the previous and next buttons usable only
/// where there is a page to go to, and the okay button shown on the last page only. What the
/// okay button does is the scene's.
class GuidePanel : public engine::Component {
public:
    /// Designer-set.
    std::vector<engine::Handle<engine::SceneObject>> pages;
    engine::Handle<engine::Button> nextBtn;
    engine::Handle<engine::Button> previousBtn;
    engine::Handle<engine::Button> okayBtn;

    int CurrentPage() const { return currentPage; }

    /// Binds the arrows and shows the first page.
    void OnFirstFrame() override;

private:
    void Next();
    void Previous();
    void UpdatePage();

    int currentPage = 0;
};

}  // namespace game
