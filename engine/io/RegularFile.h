#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// Reads a whole file that the game takes in (save, preferences, resources, pointer scripts).
/// Only a regular file up to a size limit is read; anything else comes back as unreadable with
/// a reason, never as a hang, an exception or a read without end: a folder, a FIFO, a device
/// such as /dev/zero, a symlink loop, a file past the limit.
class RegularFile {
public:
    enum class Status {
        Read,        ///< `bytes` holds the whole file (possibly empty)
        Missing,     ///< nothing at the path
        Unreadable,  ///< something is there but cannot be read as a file; `reason` says why
    };

    struct Contents {
        Status status = Status::Missing;
        std::string bytes;
        std::string reason;
    };

    /// Reads the file at `path` if it holds at most `maxBytes` bytes. Links are followed.
    static Contents Read(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace engine
