#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// An afterimage: on every enable it wears the ghost skin chosen in the menu
/// (`GhostSkin::instance`), or keeps its template's material without one.
class GhostPrefab : public engine::Component {
public:
    /// Own, taken at creation.
    engine::Handle<engine::SpriteRenderer> spriteRenderer;

    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace game
