/*
 * Checks on real files in a temporary folder that AtomicFile::Write leaves either the old content
 * or the new, never a mixture. Write puts the bytes into a temporary file beside the target and
 * then renames it over the target. The SetBeforeRename hook runs between these steps, where the
 * tests inspect the folder or throw to stand in for a crash. Listing the folder afterwards shows
 * whether a temporary file was left.
 */
#include "engine/io/AtomicFile.h"

#include "TempFolder.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>

namespace engine {
namespace {

using ::testing::ElementsAre;

// The mask drops the file type that st_mode also holds, leaving the permission bits to compare
// with an octal value.
mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(AtomicFileTest, WritesANewFileReadableByAll) {
    TempFolder folder;
    // The explicit length carries the string past the embedded zero byte, where a plain C string
    // would end.
    const std::string contents("{\n    \"gold\": 7\n}\0tail", 21);

    AtomicFile(folder.Path() / "playerData.json").Write(contents);

    EXPECT_EQ(TempFolder::Read(folder.Path() / "playerData.json"), contents);
    EXPECT_EQ(ModeOf(folder.Path() / "playerData.json"), 0644u);
    EXPECT_THAT(folder.Names(), ElementsAre("playerData.json"));
}

TEST(AtomicFileTest, ReplacesTheWholeContentAndKeepsThePermissions) {
    TempFolder folder;
    // The old content is longer than the new, so writing over it in place without truncating would
    // leave a tail.
    const auto file = folder.Write("playerData.json", "a much longer old content than the new one");
    // Mode 0600 differs from the 0644 a new file gets. The renamed file is a new one, so the mode
    // survives only if Write carries it over.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    AtomicFile(file).Write("new");

    EXPECT_EQ(TempFolder::Read(file), "new");
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_THAT(folder.Names(), ElementsAre("playerData.json"));
}

TEST(AtomicFileTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFileIntact) {
    TempFolder folder;
    const auto file = folder.Write("playerData.json", "old save");
    AtomicFile atomic(file);
    // Starts false and is set in the hook, so the test also fails if the hook never runs.
    bool newContentWasOnDisk = false;
    atomic.SetBeforeRename([&] {
        // The new bytes are complete in the temporary file when the crash comes.
        for (const auto& name : folder.Names()) {
            newContentWasOnDisk |= name != "playerData.json" && TempFolder::Read(folder.Path() / name) == "new save";
        }
        throw std::runtime_error("power cut");
    });

    EXPECT_THROW(atomic.Write("new save"), std::runtime_error);

    EXPECT_TRUE(newContentWasOnDisk);
    EXPECT_EQ(TempFolder::Read(file), "old save");
    // The exception passes through Write, which still has to remove its temporary file.
    EXPECT_THAT(folder.Names(), ElementsAre("playerData.json"));
}

// The files this process holds open, by the path each descriptor leads to.
std::vector<std::filesystem::path> OpenFiles() {
    std::vector<std::filesystem::path> open;
    // On Linux this folder holds one symbolic link for each open descriptor of the process.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // The overload with an error code skips a link that cannot be read instead of throwing.
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
        if (!error) {
            open.push_back(target);
        }
    }
    return open;
}

TEST(AtomicFileTest, TheTemporaryFileIsCompleteAndClosedWhenTheRenameComes) {
    TempFolder folder;
    const auto file = folder.Write("playerData.json", "old save");
    AtomicFile atomic(file);
    std::vector<std::filesystem::path> temporaries;
    // Starts true so that the check below fails if the hook does not run or stops early.
    bool stillOpen = true;
    atomic.SetBeforeRename([&] {
        for (const auto& name : folder.Names()) {
            if (name != "playerData.json") {
                temporaries.push_back(folder.Path() / name);
            }
        }
        // A failed ASSERT returns from the lambda alone: it protects temporaries[0], and Write
        // goes on.
        ASSERT_EQ(temporaries.size(), 1u);
        EXPECT_EQ(TempFolder::Read(temporaries[0]), "new save");
        const std::vector<std::filesystem::path> open = OpenFiles();
        stillOpen = std::find(open.begin(), open.end(), temporaries[0]) != open.end();
    });

    atomic.Write("new save");

    EXPECT_FALSE(stillOpen) << "flushed and closed before it is renamed over the old file";
    EXPECT_EQ(TempFolder::Read(file), "new save");
    EXPECT_THAT(folder.Names(), ElementsAre("playerData.json"));
}

TEST(AtomicFileTest, AnInterruptedFirstWriteCreatesNoFile) {
    TempFolder folder;
    AtomicFile atomic(folder.Path() / "preferences.json");
    atomic.SetBeforeRename([] { throw std::runtime_error("power cut"); });

    EXPECT_THROW(atomic.Write("{}"), std::runtime_error);

    // Without an old file, neither an empty target nor a temporary file may remain.
    EXPECT_TRUE(folder.Names().empty());
}

TEST(AtomicFileTest, AFolderThatDoesNotExistIsAnError) {
    TempFolder folder;

    EXPECT_THROW(AtomicFile(folder.Path() / "missing" / "file.json").Write("{}"), std::system_error);

    // Write does not create the missing parent folder.
    EXPECT_TRUE(folder.Names().empty());
}

TEST(AtomicFileTest, ATargetThatIsAFolderFailsAndLeavesNoTemporaryFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "Stages");

    // A file cannot be renamed over a folder, so Write has to report the error and clean up after
    // itself.
    EXPECT_THROW(AtomicFile(folder.Path() / "Stages").Write("{}"), std::system_error);

    EXPECT_THAT(folder.Names(), ElementsAre("Stages"));
}

}  // namespace
}  // namespace engine
