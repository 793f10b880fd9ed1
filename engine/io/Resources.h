#pragma once

#include "engine/io/IResourceLoader.h"

#include <filesystem>
#include <map>

namespace engine {

/// Resources read from a folder on disk. A resource path names a file without its extension:
/// text is the first of name.json, name.txt, name.bytes that exists, bytes the first of
/// name.bytes, name.json, name.txt ("Stages/Stage1" is Stages/Stage1.json). Files with other
/// extensions (editor backups such as Stage1.bak) are never taken. A path that is empty,
/// absolute, or has an empty, "." or ".." part, or whose name starts with a dot, is no resource.
/// Only regular files are read: text up to 4 MiB, bytes up to 16 MiB; an unreadable file is
/// none with an error line naming it. Loaded resources are kept in memory until unloaded.
class Resources : public IResourceLoader {
public:
    explicit Resources(std::filesystem::path folder);

    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) override;
    std::optional<std::string> LoadText(std::string_view path) override;
    void Unload(std::string_view path) override;

private:
    enum class Kind { Text, Bytes };

    /// The file behind a resource path, or none. When several files share the name, the first in
    /// the kind's extension order wins and a warning says so.
    std::optional<std::filesystem::path> Find(std::string_view path, Kind kind) const;
    const std::string* Load(std::string_view path, Kind kind);

    std::filesystem::path folder;
    /// Keyed by the resource path; text and bytes of one path share the file first loaded.
    std::map<std::string, std::string, std::less<>> cache;
};

}  // namespace engine
