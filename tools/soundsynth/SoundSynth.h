#pragma once

#include <filesystem>

namespace soundsynth {

/// Makes every recipe's clip and writes it as "<name>.wav" into a folder.
class SoundSynth {
public:
    /// Creates `folder` when missing. Throws `std::runtime_error` (or a filesystem error) when
    /// the folder or a file cannot be written.
    static void WriteAll(const std::filesystem::path& folder);
};

}  // namespace soundsynth
