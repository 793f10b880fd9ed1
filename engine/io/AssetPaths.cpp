/*
 * Picks the asset root once, from the environment, the app or the executable's place, in that
 * order.
 */
#include "engine/io/AssetPaths.h"

#include <cstdlib>
#include <system_error>
#include <utility>

namespace engine {

AssetPaths::AssetPaths(std::filesystem::path root_) : root(std::move(root_)) {}

AssetPaths AssetPaths::FromEnvironment(const std::filesystem::path& appRoot) {
    const char* variable = std::getenv("SLASHFALL_ASSETS");
    std::error_code error;
    // The error-code overload does not throw; on failure the path is empty and the fallback
    // becomes the relative "../assets".
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return AssetPaths(ChooseRoot(variable != nullptr ? variable : "", appRoot, executable.parent_path()));
}

std::filesystem::path AssetPaths::ChooseRoot(std::string_view environmentValue, const std::filesystem::path& appRoot,
                                             const std::filesystem::path& executableFolder) {
    if (!environmentValue.empty()) {
        return std::filesystem::path(environmentValue);
    }
    if (!appRoot.empty()) {
        return appRoot;
    }
    // Purely textual, without touching the disk: /opt/game/bin gives /opt/game/assets.
    return (executableFolder / ".." / "assets").lexically_normal();
}

}  // namespace engine
