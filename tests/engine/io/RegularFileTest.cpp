/*
 * Checks a size-limited file reader that answers with Read and the bytes, Missing, or Unreadable
 * and a reason. A table of small functions builds every kind of path in one shared temporary
 * folder, and the loop reads each with a limit of 16 bytes. Some of the paths would block or never
 * end under a plain read, so a hanging test is also a failure.
 */
#include "engine/io/RegularFile.h"

#include "TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace engine {
namespace {

using Status = RegularFile::Status;

TEST(RegularFileTest, ReadsOnlyRegularFilesUpToTheLimitAndNamesWhyNot) {
    TempFolder folder;
    const struct {
        const char* what;
        // The functions share one folder, so each has to use file names of its own.
        std::function<std::filesystem::path(const TempFolder&)> make;
        Status status;
        // Holds the expected bytes when the status is Read and the expected reason otherwise; the
        // loop picks the matching field.
        const char* bytesOrReason;
    } cases[] = {
        {"a file", [](const TempFolder& f) { return f.Write("save.json", "{\"gold\": 1}"); }, Status::Read, "{\"gold\": 1}"},
        {"an empty file", [](const TempFolder& f) { return f.Write("empty.json", ""); }, Status::Read, ""},
        {"a file at the limit", [](const TempFolder& f) { return f.Write("full.json", std::string(16, 'x')); }, Status::Read,
         "xxxxxxxxxxxxxxxx"},
        {"a link to a file", [](const TempFolder& f) {
             // Links are followed: the file type and the content that count are those of the
             // target.
             std::filesystem::create_symlink(f.Write("target.json", "linked"), f.Path() / "link.json");
             return f.Path() / "link.json";
         }, Status::Read, "linked"},
        {"nothing", [](const TempFolder& f) { return f.Path() / "missing.json"; }, Status::Missing, "No such file or directory"},
        {"a file one byte past the limit", [](const TempFolder& f) { return f.Write("big.json", std::string(17, 'x')); },
         Status::Unreadable, "larger than 16 bytes"},
        {"a folder", [](const TempFolder& f) {
             std::filesystem::create_directory(f.Path() / "dir.json");
             return f.Path() / "dir.json";
         }, Status::Unreadable, "a folder, not a file"},
        {"a FIFO without a writer", [](const TempFolder& f) {
             ::mkfifo((f.Path() / "fifo.json").c_str(), 0644);
             // Opening a FIFO for reading normally waits for a writer. None ever comes here, so
             // the reader has to recognize the type without waiting.
             return f.Path() / "fifo.json";
         }, Status::Unreadable, "not a regular file"},
        {"an endless device", [](const TempFolder&) { return std::filesystem::path("/dev/zero"); }, Status::Unreadable,
         "not a regular file"},
        {"a symlink loop", [](const TempFolder& f) {
             // The link points at itself, so resolving it ends in the system's own error text.
             std::filesystem::create_symlink(f.Path() / "loop.json", f.Path() / "loop.json");
             return f.Path() / "loop.json";
         }, Status::Unreadable, "Too many levels of symbolic links"},
        {"a path through a file", [](const TempFolder& f) { return f.Write("plain", "x") / "save.json"; },
         Status::Unreadable, "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The limit is inclusive: 16 bytes are returned whole, while 17 are refused and not cut
        // down to 16.
        const RegularFile::Contents contents = RegularFile::Read(c.make(folder), 16);
        EXPECT_EQ(contents.status, c.status);
        EXPECT_EQ(c.status == Status::Read ? contents.bytes : contents.reason, c.bytesOrReason);
        // A refusal must not hand out part of the content, for example the first 16 bytes of the
        // file that is too big.
        if (c.status != Status::Read) {
            EXPECT_TRUE(contents.bytes.empty());
        }
    }
}

}  // namespace
}  // namespace engine
