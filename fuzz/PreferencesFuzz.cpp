// Fuzzes the preference store's file: whatever the file holds, loading it neither crashes nor
// hangs, the typed reads answer, and what the store saves loads again without a warning.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"

namespace {

const std::filesystem::path& Folder() {
    // Made once and never destroyed, so that the clean-up at exit can still name it.
    static const std::filesystem::path* const folder = [] {
        engine::Log::SetConsoleEnabled(false);
        // A folder in memory where there is one: every save flushes to the disk.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto* made = new std::filesystem::path(base / ("slashfall-fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        });
        return made;
    }();
    return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Folder() / "preferences.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    engine::Preferences preferences(file);
    preferences.GetInt("EditorPlayMode", 0);
    preferences.GetFloat("volume", 1.0f);
    preferences.GetString("TestStageFile", "");
    preferences.SetInt("EditorPlayMode", 0);
    preferences.Save();
    engine::LogCapture log;
    engine::Preferences reloaded(file);
    if (log.Count(engine::LogLevel::Warning) != 0 || reloaded.GetInt("EditorPlayMode", -1) != 0) {
        __builtin_trap();
    }
    return 0;
}
