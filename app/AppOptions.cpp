/*
 * Turns the command line into an AppOptions, or into a one-line error at the first argument it
 * cannot use. Options with a value are looked up in a table of readers, each of which writes its
 * field and reports whether the value is acceptable; plain flags are handled in the loop itself.
 * Checks that involve several options wait until all arguments are read, so their order on the
 * command line does not matter.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace {

// Requiring ptr to reach the end refuses trailing text: "12x" stops at the x and fails. Empty text
// and numbers too large for a long come back as errors. Zero passes, so callers that need more add
// their own test.
bool ReadLong(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && ptr == end && out >= 0;
}

// std::stod throws on text without a number and on overflow, which becomes a plain false here. It
// also accepts "inf" and "nan", hence the isfinite test, while "1.5s" uses 3 of its 4 characters
// and is refused.
bool ReadDouble(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out) && out >= 0.0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

AppOptionsResult ParseAppOptions(const std::vector<std::string>& arguments) {
    AppOptions options;
    using ValueReader = std::function<bool(const std::string&)>;
    // The readers capture the local options by reference and write as they run, so a repeated
    // option keeps its last value.
    const std::map<std::string, ValueReader> withValue = {
        {"--frames", [&](const std::string& v) { return ReadLong(v, options.frames) && options.frames > 0; }},
        {"--seconds", [&](const std::string& v) { return ReadDouble(v, options.seconds) && options.seconds > 0.0; }},
        {"--input", [&](const std::string& v) { options.inputScript = v; return !v.empty(); }},
        {"--screenshot", [&](const std::string& v) { options.screenshotPath = v; return !v.empty(); }},
        {"--screenshot-frame", [&](const std::string& v) { return ReadLong(v, options.screenshotFrame) && options.screenshotFrame > 0; }},
        {"--seed",
         [&](const std::string& v) {
             long seed = 0;
             // Keeps the cast below from dropping high bits: with a 64-bit long, 4294967296 would
             // otherwise become seed 0.
             if (!ReadLong(v, seed) || seed > 0xFFFFFFFFL) {
                 return false;
             }
             options.seed = static_cast<std::uint32_t>(seed);
             return true;
         }},
        {"--data-dir", [&](const std::string& v) { options.dataDir = v; return !v.empty(); }},
        {"--scene", [&](const std::string& v) { options.scene = v; return !v.empty(); }},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--headless") {
            options.headless = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        auto reader = withValue.find(argument);
        if (reader == withValue.end()) {
            return {std::nullopt, "unknown option '" + argument + "'"};
        }
        if (i + 1 >= arguments.size()) {
            return {std::nullopt, "option " + argument + " needs a value"};
        }
        // The next argument is taken as the value whatever it looks like: "--input --headless"
        // names a script file called --headless.
        const std::string& value = arguments[++i];
        if (!reader->second(value)) {
            return {std::nullopt, "bad value '" + value + "' for " + argument};
        }
    }
    // From here on 0 means that an option was not given, as the readers refuse an explicit 0.
    if (options.screenshotFrame > 0 && options.screenshotPath.empty()) {
        return {std::nullopt, "--screenshot-frame needs --screenshot"};
    }
    if (options.screenshotFrame > 0 && options.frames > 0 && options.screenshotFrame > options.frames) {
        return {std::nullopt, "--screenshot-frame " + std::to_string(options.screenshotFrame) + " is past --frames " +
                                  std::to_string(options.frames)};
    }
    // Without a window nothing else ends the run: stop once the picture is taken.
    if (options.headless && !options.screenshotPath.empty() && options.frames == 0 && options.seconds == 0.0) {
        options.frames = options.screenshotFrame > 0 ? options.screenshotFrame : AppOptions::HeadlessScreenshotFrames;
    }
    return {options, ""};
}

std::string AppUsage() {
    return "usage: slashfall [options]\n"
           "  --headless            no window: software rendering, simulated clock\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of the game's clock\n"
           "  --input FILE          replay a pointer script (JSON)\n"
           "  --screenshot FILE     write a PNG of the last frame (or of --screenshot-frame N);\n"
           "                        headless with no limit: stop at that picture (frame 120)\n"
           "  --screenshot-frame N  the frame to write\n"
           "  --seed N              seed the random source\n"
           "  --data-dir DIR        folder of the save file and preferences\n"
           "  --scene NAME          start from this scene\n"
           "  --help                print this text\n";
}
