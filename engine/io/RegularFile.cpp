/*
 * Reads a whole file into memory and reports I/O failures as a status with a reason. The path is
 * opened first and the checks run on the open descriptor, so what was checked is what gets read
 * even if the path is replaced meanwhile. The size limit applies twice, to the measured size and
 * then to the bytes as they arrive.
 */
#include "engine/io/RegularFile.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

RegularFile::Contents Unreadable(std::string reason) {
    return {RegularFile::Status::Unreadable, {}, std::move(reason)};
}

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string TooLarge(std::size_t maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd_) : fd(fd_) {}
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

}  // namespace

RegularFile::Contents RegularFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    // Not blocking: opening a FIFO for reading would otherwise wait for a writer for ever.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        const int error = errno;
        // A link whose target is gone also ends here as Missing, while a path that runs through a
        // plain file fails with ENOTDIR and is Unreadable.
        if (error == ENOENT) {
            return {Status::Missing, {}, ErrorText(error)};
        }
        return Unreadable(ErrorText(error));
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        return Unreadable(ErrorText(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return Unreadable("a folder, not a file");
    }
    if (!S_ISREG(info.st_mode)) {
        return Unreadable("not a regular file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return Unreadable(TooLarge(maxBytes));
    }
    Contents contents{Status::Read, {}, {}};
    // Reserved only after the limit check, so an oversized file costs no memory.
    contents.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof(chunk));
        // A signal interrupted the read before any data came; nothing is lost by asking again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return Unreadable(ErrorText(errno));
        }
        // Zero marks the end of the file. The loop runs to it instead of stopping at st_size,
        // which is 0 for many files under /proc that do have content.
        if (got == 0) {
            break;
        }
        // The file may have grown since it was measured.
        if (contents.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            return Unreadable(TooLarge(maxBytes));
        }
        contents.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return contents;
}

}  // namespace engine
