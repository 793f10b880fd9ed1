/*
 * Opens the OpenAL backend first and treats only a `std::runtime_error` from its constructor as a
 * reason to go silent; any other exception type passes through to the caller.
 */
#include "engine/audio/AudioBackendFactory.h"

#include <stdexcept>

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<IAudioBackend> AudioBackendFactory::Create(const std::string& deviceName) {
    try {
        return std::make_unique<OpenAlAudioBackend>(deviceName);
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("Sound is off: ") + error.what());
        return std::make_unique<HeadlessAudioBackend>();
    }
}

}  // namespace engine
