#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Material;
}

namespace game {

/// Holds the ghost-trail skin chosen in the menu, which the run's afterimages wear. Kept across
/// scene loads; the first one created wins.
class GhostSkin : public engine::Component {
public:
    static engine::StrongHandle<GhostSkin> instance;

    std::shared_ptr<engine::Material> currentSkinMaterial;

    void OnCreate() override;
};

}  // namespace game
