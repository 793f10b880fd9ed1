/*
 * Parses the arguments, then builds and runs the App; a bad command line exits with 2, an
 * exception with 1, a help request with 0, and otherwise Run decides.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const AppOptionsResult parsed = ParseAppOptions(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "slashfall: %s\n%s", parsed.error.c_str(), AppUsage().c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(AppUsage().c_str(), stdout);
        return 0;
    }
    // Construction sits inside the try because setup throws as well.
    try {
        App app(*parsed.options);
        return app.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "slashfall: %s\n", error.what());
        return 1;
    }
}
