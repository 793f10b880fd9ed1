#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Reads resources by path without extension ("Stages/Stage1", "KVB_Binary/AttackPowerUpgrade")
/// under the assets' Resources folder. A missing resource is none, never an exception.
class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;
    /// The resource's bytes, or none when there is no such resource.
    virtual std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) = 0;
    /// The resource as UTF-8 text, or none when there is no such resource.
    virtual std::optional<std::string> LoadText(std::string_view path) = 0;
    /// Drops any cached copy of the resource; a later load reads it again.
    virtual void Unload(std::string_view path) = 0;
};

}  // namespace engine
