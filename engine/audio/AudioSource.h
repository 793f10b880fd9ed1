#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/VoiceSettings.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

/// Plays a clip at its object's position through the world's `AudioSystem`. Changes to the
/// fields reach a running play at the end of the frame; `Play` uses them at once. Disabling the
/// source (or its object) stops it.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    /// 0..1 gain.
    float volume = 1.0f;
    float pitch = 1.0f;
    /// 0 (most important) .. 256; kept for the game to read, not used for mixing.
    int priority = 128;
    /// 0 flat, 1 placed in the world.
    float spatialBlend = 0.0f;
    bool loop = false;
    /// Plays the clip (when there is one) as the source is first enabled after its creation.
    bool playOnAwake = true;
    float dopplerLevel = 1.0f;
    /// World distance at which a placed play fades out.
    float maxDistance = 500.0f;

    /// Starts the clip from its beginning (restarting a running play). Without a clip, or on a
    /// source that is not active and enabled, nothing plays and a warning is logged.
    void Play();
    /// Ends the play at once.
    void Stop();
    /// True while a play started here has not ended.
    bool IsPlaying() const;
    /// Real seconds since the running play started; 0 when nothing plays.
    float TimeSinceStart() const;

    /// The running play's id (0 for none) and the settings it should have at `position`; used by
    /// the audio system.
    PlayId CurrentPlay() const { return play; }
    VoiceSettings Settings(const Vector3& position, const Vector3& velocity) const;

    void OnEnable() override;
    void OnDisable() override;

    /// The source's place in the audio system's list of enabled sources, kept by that list.
    std::size_t RegistrySlot() const { return registrySlot; }
    void SetRegistrySlot(std::size_t slot) { registrySlot = slot; }

private:
    /// The world's audio system, looked up once.
    AudioSystem& System() const;

    mutable AudioSystem* system = nullptr;
    std::size_t registrySlot = 0;
    PlayId play = 0;
    double startRealTime = 0.0;
    bool awakeHandled = false;
};

}  // namespace engine
