/*
 * Keeps the listener in its world's audio system for as long as it is enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioSystem::In(GetWorld()).Register(*this);
}

void AudioListener::OnDisable() {
    AudioSystem::In(GetWorld()).Unregister(*this);
}

}  // namespace engine
