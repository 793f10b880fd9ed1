#pragma once

#include "engine/io/IResourceLoader.h"

#include <filesystem>
#include <map>

namespace engine {

/// Resources read from a folder on disk. A resource path names a file without its extension
/// ("Stages/Stage1" is Stages/Stage1.json); a path that is empty, absolute, or has an empty, "."
/// or ".." part is no resource. Loaded resources are kept in memory until unloaded.
class Resources : public IResourceLoader {
public:
    explicit Resources(std::filesystem::path folder);

    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) override;
    std::optional<std::string> LoadText(std::string_view path) override;
    void Unload(std::string_view path) override;

private:
    /// The file behind a resource path, or none. When several files share the name, the first in
    /// name order wins and a warning says so.
    std::optional<std::filesystem::path> Find(std::string_view path) const;
    const std::vector<std::uint8_t>* Load(std::string_view path);

    std::filesystem::path folder;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> cache;
};

}  // namespace engine
