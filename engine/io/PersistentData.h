#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The per-user folder that holds what the game keeps between runs (save file, preferences).
class PersistentData {
public:
    explicit PersistentData(std::filesystem::path folder);

    /// The folder chosen by, in this order: `option` (the app's --data-dir) when not empty, the
    /// environment variable SLASHFALL_DATA_DIR, $XDG_DATA_HOME/slashfall, ~/.local/share/slashfall.
    static PersistentData FromEnvironment(const std::filesystem::path& option = {});

    /// The same choice with the inputs given; an unset variable is an empty value.
    static std::filesystem::path ChooseFolder(const std::filesystem::path& option, std::string_view dataDirVariable,
                                              std::string_view xdgDataHome, std::string_view home);

    /// The folder, created (with its parents) on first use. Throws std::runtime_error with a
    /// one-line reason when it cannot be created, is not a folder, or cannot be written to.
    const std::filesystem::path& Folder();

    /// A file of the folder, which is created if needed.
    std::filesystem::path FilePath(std::string_view fileName);

private:
    std::filesystem::path folder;
    bool created = false;
};

}  // namespace engine
