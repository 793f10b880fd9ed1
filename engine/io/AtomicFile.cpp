/*
 * Replaces a file by writing a temporary sibling, flushing it and renaming it over the target. A
 * scoped owner holds the temporary file's descriptor and path, and gives up each once it is closed
 * or renamed, so an exception at any step cleans up what is left. A killed process runs no
 * destructor, so a separate pass finds such files by the name pattern both sides share.
 */
#include "engine/io/AtomicFile.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine {
namespace {

// mkstemp's pattern: the six X become six characters of its choosing.
constexpr std::size_t UniqueSuffixLength = 6;

// Writing and clean-up both build on this prefix, so they must change together. For "save.json" it
// is ".save.json.", followed by the six random characters.
std::string TemporaryPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Owns the temporary file until it has been renamed; removes it on any failure.
class TemporaryFile {
public:
    // The file is created in the target's own folder because a rename cannot cross file systems.
    // If creation fails, the constructor throws and there is nothing to remove.
    explicit TemporaryFile(const std::filesystem::path& target) {
        std::string pattern =
            (target.parent_path() / (TemporaryPrefix(target) + std::string(UniqueSuffixLength, 'X'))).string();
        // mkstemp writes the chosen name back over the X characters, so it needs a writable,
        // null-terminated buffer.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        fd = ::mkstemp(name.data());
        if (fd < 0) {
            Fail("cannot create a temporary file for", target, errno);
        }
        path = name.data();
    }

    ~TemporaryFile() {
        if (fd >= 0) {
            ::close(fd);
        }
        if (!path.empty()) {
            ::unlink(path.c_str());
        }
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // A single write may take only part of the data, so the loop advances by what was accepted; a
    // call interrupted by a signal is simply repeated.
    void WriteAll(std::string_view contents) const {
        const char* data = contents.data();
        std::size_t left = contents.size();
        while (left > 0) {
            const ssize_t written = ::write(fd, data, left);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written < 0) {
                Fail("cannot write", path, errno);
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
    }

    void SetMode(mode_t mode) const {
        if (::fchmod(fd, mode) != 0) {
            Fail("cannot set the permissions of", path, errno);
        }
    }

    void SyncAndClose() {
        if (::fsync(fd) != 0) {
            Fail("cannot flush", path, errno);
        }
        const int result = ::close(fd);
        // The descriptor is given up even when close reports an error, so the destructor does not
        // close a number that may have been reused.
        fd = -1;
        if (result != 0) {
            Fail("cannot close", path, errno);
        }
    }

    void RenameOver(const std::filesystem::path& target) {
        if (::rename(path.c_str(), target.c_str()) != 0) {
            Fail("cannot replace", target, errno);
        }
        // From here on the file is the target; an empty path tells the destructor to unlink
        // nothing.
        path.clear();
    }

private:
    int fd = -1;
    std::filesystem::path path;
};

// mkstemp creates files that only the owner can access, so the mode has to be set explicitly. The
// mask 07777 keeps the permission bits and drops the file type from st_mode.
mode_t ModeFor(const std::filesystem::path& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        return info.st_mode & 07777;
    }
    return 0644;
}

// The rename is durable only once the folder's entry list is on the disk too.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The rename has already happened by now, so a folder that cannot be opened is not reported as
    // a failed write.
    if (fd < 0) {
        return;
    }
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target_) : target(std::move(target_)) {}

// The order carries the guarantee: content and mode are in place before the flush, and the flush
// comes before the rename, so the target's name never points at data still waiting to be written.
void AtomicFile::Write(std::string_view contents) const {
    TemporaryFile temporary(target);
    temporary.WriteAll(contents);
    temporary.SetMode(ModeFor(target));
    temporary.SyncAndClose();
    if (beforeRename) {
        // An exception from the hook unwinds through the temporary file's destructor, which
        // removes it and leaves the target as it was.
        beforeRename();
    }
    temporary.RenameOver(target);
    SyncFolder(target.parent_path());
}

void AtomicFile::SetBeforeRename(Hook hook) { beforeRename = std::move(hook); }

// A write in progress uses the same kind of name, so running this during one would delete its
// file. A folder that cannot be listed ends the scan without an exception.
void AtomicFile::RemoveLeftovers() const {
    const std::string prefix = TemporaryPrefix(target);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::vector<std::filesystem::path> leftovers;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code typeError;
        // Prefix and exact length must both match: for "save.json" that is 11 + 6 = 17 characters.
        // The type check does not follow symbolic links, so a link with such a name stays.
        if (name.size() == prefix.size() + UniqueSuffixLength && name.compare(0, prefix.size(), prefix) == 0 &&
            entry->symlink_status(typeError).type() == std::filesystem::file_type::regular) {
            leftovers.push_back(entry->path());
        }
    }
    // Removal waits until the scan is over, so the folder does not change under the iterator.
    for (const std::filesystem::path& leftover : leftovers) {
        std::error_code removeError;
        if (std::filesystem::remove(leftover, removeError)) {
            Log::Info("Removed the leftover of an interrupted write: " + leftover.string());
        } else {
            Log::Warning("Cannot remove the leftover of an interrupted write: " + leftover.string() + " (" +
                         removeError.message() + ")");
        }
    }
}

}  // namespace engine
