#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class GhostSkinUI;

/// The menu's ghost-skin page: a button per skin, a preview of the chosen one and an outline on
/// its button. Each time the page opens, the preview and the outlines follow the chosen skin,
/// which lasts until the app closes (it is not saved). The newest page is `instance`.
class GhostSkinManager : public engine::Component {
public:
    static engine::StrongHandle<GhostSkinManager> instance;

    /// Each carrying a `GhostSkinUI`; others are skipped.
    std::vector<engine::Handle<engine::Button>> skinButton;
    engine::Handle<engine::Image> skinImage;

    /// Outlines exactly the selected button and makes its material the chosen skin.
    void NotifySkinSelected(const GhostSkinUI* selectedUI);
    /// Outlines every button whose material is the chosen skin.
    void RefreshOutline();

    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace game
