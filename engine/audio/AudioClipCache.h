#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Loads sound clips by name from the "sounds" folder of the assets root and keeps each one
/// once loaded. A clip that is missing or unreadable is none: the failure is logged at error
/// level once, naming the file, and later requests for that name return none without a new line.
class AudioClipCache {
public:
    /// `assetsRoot` is the folder holding "sounds/".
    explicit AudioClipCache(std::filesystem::path assetsRoot);

    /// The clip of "sounds/<name>.wav", or none. `name` must be a plain file name without
    /// extension; a name with a path separator or ".." is refused and logged.
    std::shared_ptr<const AudioClip> Get(std::string_view name);

private:
    std::shared_ptr<const AudioClip> Load(const std::string& name) const;

    std::filesystem::path soundsFolder;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
};

}  // namespace engine
