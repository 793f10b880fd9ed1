#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace game {

/// Holds the ghost-trail skin chosen in the menu, which the run's afterimages wear. Kept across
/// scene loads; the first one created wins.
class GhostSkin : public engine::Component {
public:
    static engine::StrongHandle<GhostSkin> instance;

    std::shared_ptr<engine::Material> currentSkinMaterial;
    /// The menu's skin preview, set by the skin page while it exists.
    engine::Handle<engine::Image> skinImage;

    /// Shows `mat` on the menu's skin preview (its tint, as UI images draw no shader); nothing
    /// happens outside the menu.
    void SkinImageChange(const std::shared_ptr<engine::Material>& mat);

    void OnCreate() override;
};

}  // namespace game
