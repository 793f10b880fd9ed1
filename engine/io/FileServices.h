#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"

namespace engine {

class World;

/// The world's files: where assets are, the resource loader over them, the persistent data folder
/// and the preference store in it. Game code reaches them through `FileServices::In(world)`.
class FileServices : public EngineSystem {
public:
    FileServices(AssetPaths assets, PersistentData data);

    /// The world's file services; when the app set none, ones chosen from the environment
    /// (SLASHFALL_ASSETS, SLASHFALL_DATA_DIR, the per-user folder) are added.
    static FileServices& In(World& world);

    const AssetPaths& Assets() const { return assets; }
    Resources& GetResources() { return resources; }
    PersistentData& Data() { return data; }
    /// The preference store, loaded from the data folder on first use.
    Preferences& Prefs();

private:
    AssetPaths assets;
    Resources resources;
    PersistentData data;
    std::unique_ptr<Preferences> preferences;
};

}  // namespace engine
