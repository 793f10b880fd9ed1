#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Material;
}

namespace game {

/// One skin button of the menu's skin page: its click makes its material the chosen ghost skin.
class GhostSkinUI : public engine::Component {
public:
    std::shared_ptr<engine::Material> skinMaterial;
    /// The selection outline.
    engine::Handle<engine::SceneObject> outLine;

    void SkinChange();
};

}  // namespace game
