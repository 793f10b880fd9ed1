/*
 * Gives a world one shared resource loader and preference store, both owned by the system. `In`
 * looks the system up and builds it from the environment on first use, so callers need no setup
 * step.
 */
#include "game/flow/IoSystem.h"

#include "engine/core/World.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Resources.h"

namespace game {

IoSystem::IoSystem(std::unique_ptr<engine::IResourceLoader> resourceLoader,
                   std::unique_ptr<engine::Preferences> preferenceStore)
    : resources(std::move(resourceLoader)), preferences(std::move(preferenceStore)) {}

// A system added beforehand, for example with another loader, is found first and the environment
// is then not consulted.
IoSystem& IoSystem::In(engine::World& world) {
    if (IoSystem* system = world.GetSystem<IoSystem>()) {
        return *system;
    }
    engine::PersistentData data = engine::PersistentData::FromEnvironment();
    return world.AddSystem<IoSystem>(
        std::make_unique<engine::Resources>(engine::AssetPaths::FromEnvironment().ResourcesFolder()),
        std::make_unique<engine::Preferences>(data.FilePath(engine::Preferences::FileName)));
}

}  // namespace game
