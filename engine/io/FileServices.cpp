/*
 * Gives a world one shared set of file services, added on first request, and opens the preferences
 * only when something asks for them.
 */
#include "engine/io/FileServices.h"

#include "engine/core/World.h"

namespace engine {

// `resources` reads the member `assets`, as the parameter is already moved from; this relies on
// `assets` being declared first.
FileServices::FileServices(AssetPaths assetPaths, PersistentData dataFolder)
    : assets(std::move(assetPaths)), resources(assets.ResourcesFolder()), data(std::move(dataFolder)) {}

FileServices& FileServices::In(World& world) {
    if (FileServices* existing = world.GetSystem<FileServices>()) {
        return *existing;
    }
    return world.AddSystem<FileServices>(AssetPaths::FromEnvironment(), PersistentData::FromEnvironment());
}

Preferences& FileServices::Prefs() {
    if (!preferences) {
        preferences = std::make_unique<Preferences>(data.FilePath(Preferences::FileName));
    }
    return *preferences;
}

}  // namespace engine
