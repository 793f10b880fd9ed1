#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Where the game's assets live: a root folder holding Resources/, sprites/ and sounds/.
class AssetPaths {
public:
    explicit AssetPaths(std::filesystem::path root);

    /// The root from the environment variable SLASHFALL_ASSETS when it is set and not empty, else
    /// `appRoot` when it is not empty, else <folder of the running executable>/../assets.
    static AssetPaths FromEnvironment(const std::filesystem::path& appRoot = {});

    /// The same choice with the inputs given: the variable's value (empty when unset), the app's
    /// path and the executable's folder.
    static std::filesystem::path ChooseRoot(std::string_view environmentValue, const std::filesystem::path& appRoot,
                                            const std::filesystem::path& executableFolder);

    const std::filesystem::path& Root() const { return root; }
    /// The folder that resource paths ("Stages/Stage1") are relative to.
    std::filesystem::path ResourcesFolder() const { return root / "Resources"; }
    std::filesystem::path SpritesFolder() const { return root / "sprites"; }
    std::filesystem::path SoundsFolder() const { return root / "sounds"; }

private:
    std::filesystem::path root;
};

}  // namespace engine
