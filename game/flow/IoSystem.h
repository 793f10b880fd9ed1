#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/io/IResourceLoader.h"
#include "engine/io/Preferences.h"

namespace engine {
class World;
}

namespace game {

/// The world's resource loader and preference store, as the game's components reach them.
class IoSystem final : public engine::EngineSystem {
public:
    IoSystem(std::unique_ptr<engine::IResourceLoader> resources, std::unique_ptr<engine::Preferences> preferences);

    /// The world's; a world without one gets one over the environment's asset root
    /// (`AssetPaths::FromEnvironment`) and persistent data folder (`PersistentData::FromEnvironment`).
    static IoSystem& In(engine::World& world);

    engine::IResourceLoader& Resources() const { return *resources; }
    engine::Preferences& PreferenceStore() const { return *preferences; }

private:
    std::unique_ptr<engine::IResourceLoader> resources;
    std::unique_ptr<engine::Preferences> preferences;
};

}  // namespace game
