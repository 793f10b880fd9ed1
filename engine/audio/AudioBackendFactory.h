#pragma once

#include <memory>
#include <string>

#include "engine/audio/IAudioBackend.h"

namespace engine {

/// Chooses the backend a run plays through.
class AudioBackendFactory {
public:
    /// The OpenAL backend on `deviceName` (empty: the default device). When that cannot open,
    /// logs one warning line saying why and returns the headless backend instead.
    static std::unique_ptr<IAudioBackend> Create(const std::string& deviceName = {});
};

}  // namespace engine
