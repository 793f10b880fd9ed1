#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Where the player hears from. A scene has one; when several are enabled, the first enabled
/// one is heard.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
