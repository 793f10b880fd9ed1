/*
 * Feeds one backend from the frame loop: the clock at the start of a frame, the listener and the
 * moving sources at its end. Components enter and leave the two lists as they are enabled and
 * disabled. Each source entry also remembers the position seen last, from which the velocity is
 * derived.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend_) : backend(std::move(backend_)) {}

AudioSystem& AudioSystem::In(World& world) {
    if (AudioSystem* system = world.GetSystem<AudioSystem>()) {
        return *system;
    }
    return world.AddSystem<AudioSystem>(std::make_unique<HeadlessAudioBackend>());
}

void AudioSystem::Register(AudioSource& source) {
    // The size before the push is the index the new entry will get. Storing the current position
    // keeps the first velocity from measuring a jump from the origin.
    source.SetRegistrySlot(sources.size());
    sources.push_back({&source, source.GetTransform().Position()});
}

void AudioSystem::Unregister(const AudioSource& source) {
    // Each source remembers its slot, so leaving is a swap with the last one.
    const std::size_t slot = source.RegistrySlot();
    // With three sources and slot 0 leaving, the entry of slot 2 moves to slot 0 and its source is
    // told so. Requires a registered source.
    sources[slot] = sources.back();
    sources[slot].source->SetRegistrySlot(slot);
    sources.pop_back();
}

void AudioSystem::Register(AudioListener& listener) {
    listeners.push_back(&listener);
}

void AudioSystem::Unregister(const AudioListener& listener) {
    // Keeps the order of the rest, unlike the swap used for sources, because the front listener is
    // the one heard.
    std::erase(listeners, &listener);
}

void AudioSystem::BeginFrame() {
    backend->Update(Time::RealTimePrecise());
}

void AudioSystem::EndFrame() {
    const Vector3 listener = listeners.empty() ? Vector3{} : listeners.front()->GetTransform().Position();
    // Goes before the sources, as a backend may compute their offsets from the listener when
    // settings are applied.
    backend->SetListener(listener);
    const float delta = Time::UnscaledDeltaTime();
    for (FollowedSource& followed : sources) {
        const Vector3 position = followed.source->GetTransform().Position();
        // Moving 0.5 units in 0.02 seconds gives 25 units per second; a frame without duration
        // gives zero instead of a division by zero.
        const Vector3 velocity = delta > 0.0f ? (position - followed.lastPosition) / delta : Vector3{};
        // Updated for silent sources too, so a later play does not start with movement gathered
        // over many frames.
        followed.lastPosition = position;
        if (followed.source->IsPlaying()) {
            backend->Apply(followed.source->CurrentPlay(), followed.source->Settings(position, velocity));
        }
    }
}

}  // namespace engine
