#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

/// Replaces a file's whole content so that a crash at any moment leaves either the old file or
/// the new one, never a mix: the text goes to a temporary file in the same folder, is flushed to
/// the disk, and is then renamed over the target. Every file the game writes goes through it.
class AtomicFile {
public:
    /// Runs after the temporary file is on the disk and before the rename.
    using Hook = std::function<void()>;

    /// The file to write; its folder must exist.
    explicit AtomicFile(std::filesystem::path target);

    /// Writes `contents` as the file's whole content. Throws std::system_error when any step
    /// fails; the old file is then untouched and the temporary file removed. A new file is
    /// readable by all (0644); a replaced one keeps its permission bits.
    void Write(std::string_view contents) const;

    /// Test hook standing in for a crash before the rename: an exception it throws aborts the write.
    void SetBeforeRename(Hook hook);

    /// Removes the temporary files that writes killed before their rename left beside the
    /// target (".<name>.XXXXXX"); run at start-up, before this target is written. Other files
    /// are never touched; a file that cannot be removed is left with a warning.
    void RemoveLeftovers() const;

    const std::filesystem::path& Path() const { return target; }

private:
    std::filesystem::path target;
    Hook beforeRename;
};

}  // namespace engine
