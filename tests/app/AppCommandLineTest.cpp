/*
 * Starts the built game binary as a separate process with bad options and files, and checks how it
 * gives up. RunGame puts a shell command together, catches the error stream in a file of the
 * test's temporary folder and boils the run down to an exit code and a first error line. The test
 * prepares its files first and then walks a table of arguments, comparing both results for each
 * row.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/engine/io/TempFolder.h"

namespace {

struct Outcome {
    int exitCode = -1;
    std::string firstErrorLine;
};

// The game as a player starts it, with its error output caught.
Outcome RunGame(const std::string& arguments, const TempFolder& folder) {
    const std::filesystem::path errors = folder.Path() / "stderr.txt";
    // The shell splits this line, so the arguments and the paths in them must hold no spaces or
    // shell characters. Its > empties stderr.txt at each run, which keeps one case's message out
    // of the next.
    const std::string command = std::string(SLASHFALL_BINARY_DIR) + "/app/slashfall --headless " + arguments +
                                " >/dev/null 2>" + errors.string() + " </dev/null";
    const int status = std::system(command.c_str());
    Outcome outcome;
    // -1 lies outside the 0 to 255 of a real exit code, so a shell that could not start or was
    // ended by a signal matches no expected code.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::string text = TempFolder::Read(errors);
    // Without a newline find gives npos and substr takes the whole text.
    outcome.firstErrorLine = text.substr(0, text.find('\n'));
    return outcome;
}

TEST(AppCommandLine, HostileOptionsAndFilesEndTheStartWithOneLineAndTheirExitCode) {
    TempFolder folder;
    const std::string data = (folder.Path() / "data").string();
    const std::string file = folder.Write("plain.txt", "x").string();
    std::filesystem::create_directory(folder.Path() / "scripts.json");
    ::mkfifo((folder.Path() / "fifo.json").c_str(), 0644);
    const std::string booleanTime =
        folder.Write("boolean.json", R"({"events": [{"time": true, "type": "press", "x": 1, "y": 2}]})").string();
    // The first event is complete, so the expected message has to name events[1], counted from
    // zero.
    const std::string missingType = folder.Write("missing.json",
        R"({"events": [{"time": 0.1, "type": "press", "x": 1, "y": 2}, {"time": 0.2, "x": 1, "y": 2}]})").string();
    const std::string negative =
        folder.Write("negative.json", R"({"events": [{"time": -1, "type": "press", "x": 1, "y": 2}]})").string();
    // The brackets balance, so depth is the only thing wrong here.
    const std::string deep = folder.Write("deep.json", "{\"events\": " + std::string(50000, '[') + std::string(50000, ']') + "}").string();
    const std::string frames = " --frames 2 --data-dir " + data;
    // Code 2 stands for a command line refused as such, code 1 for a folder or script that turns
    // out unusable. The FIFO has no writer and /dev/zero no end, so simply opening or reading them
    // would hang the run.
    const struct {
        std::string arguments;
        int exitCode;
        std::string firstErrorLine;
    } cases[] = {
        {"--data-dir " + file + " --frames 2", 1, "slashfall: the data folder " + file + " cannot be used: Not a directory"},
        {"--data-dir /dev/null --frames 2", 1, "slashfall: the data folder /dev/null cannot be used: Not a directory"},
        {"--data-dir " + file + "/below --frames 2", 1,
         "slashfall: the data folder " + file + "/below cannot be used: Not a directory"},
        {"--seconds inf", 2, "slashfall: bad value 'inf' for --seconds"},
        {"--frames 10 --screenshot " + (folder.Path() / "o.png").string() + " --screenshot-frame 11", 2,
         "slashfall: --screenshot-frame 11 is past --frames 10"},
        {"--input " + (folder.Path() / "scripts.json").string() + frames, 1,
         "slashfall: cannot read the pointer script '" + (folder.Path() / "scripts.json").string() + "': a folder, not a file"},
        {"--input " + (folder.Path() / "fifo.json").string() + frames, 1,
         "slashfall: cannot read the pointer script '" + (folder.Path() / "fifo.json").string() + "': not a regular file"},
        {"--input /dev/zero" + frames, 1, "slashfall: cannot read the pointer script '/dev/zero': not a regular file"},
        {"--input " + booleanTime + frames, 1,
         "slashfall: the pointer script '" + booleanTime + "' is unusable: events[0]: time: must be a number, but is boolean"},
        {"--input " + missingType + frames, 1,
         "slashfall: the pointer script '" + missingType + "' is unusable: events[1]: no \"type\""},
        {"--input " + negative + frames, 1,
         "slashfall: the pointer script '" + negative + "' is unusable: events[0]: time is negative"},
        {"--input " + deep + frames, 1,
         "slashfall: the pointer script '" + deep + "' is unusable: nested deeper than 32 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = RunGame(c.arguments, folder);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.firstErrorLine, c.firstErrorLine);
    }
    EXPECT_EQ(TempFolder::Read(file), "x") << "a file named as the data folder is left as it was";
}

}  // namespace
