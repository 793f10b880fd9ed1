/*
 * Holds the id of at most one play and passes requests about it to the backend of the world's
 * audio system. The id stays set when a clip runs out by itself, so a nonzero id does not prove
 * that anything sounds; `IsPlaying` asks the backend.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio source on '" + Name() + "' is not active; it cannot play");
        return;
    }
    if (!clip) {
        Log::Warning("Audio source on '" + Name() + "' has no clip to play");
        return;
    }
    IAudioBackend& backend = System().Backend();
    // Needs no test for 0 or an ended play, since backends ignore both.
    backend.Stop(play);
    // Velocity starts at zero because the previous position is held by the audio system, which
    // sends a measured velocity at the end of the frame.
    play = backend.Play(clip, Settings(GetTransform().Position(), Vector3{}));
    startRealTime = Time::RealTimePrecise();
}

void AudioSource::Stop() {
    if (play == 0) {
        return;
    }
    System().Backend().Stop(play);
    play = 0;
}

bool AudioSource::IsPlaying() const {
    return play != 0 && System().Backend().IsPlaying(play);
}

float AudioSource::TimeSinceStart() const {
    if (!IsPlaying()) {
        return 0.0f;
    }
    return static_cast<float>(Time::RealTimePrecise() - startRealTime);
}

AudioSystem& AudioSource::System() const {
    if (system == nullptr) {
        // The lookup adds a headless system to a world that has none, so the pointer is set from
        // here on.
        system = &AudioSystem::In(GetWorld());
    }
    return *system;
}

VoiceSettings AudioSource::Settings(const Vector3& position, const Vector3& velocity) const {
    VoiceSettings settings;
    settings.volume = volume;
    settings.pitch = pitch;
    settings.loop = loop;
    settings.spatialBlend = spatialBlend;
    settings.maxDistance = maxDistance;
    settings.dopplerLevel = dopplerLevel;
    settings.position = position;
    settings.velocity = velocity;
    return settings;
}

void AudioSource::OnEnable() {
    System().Register(*this);
    if (!awakeHandled) {
        // Set whether or not anything plays: a source first enabled without a clip does not start
        // by itself when enabled again later.
        awakeHandled = true;
        if (playOnAwake && clip) {
            Play();
        }
    }
}

void AudioSource::OnDisable() {
    Stop();
    System().Unregister(*this);
}

}  // namespace engine
