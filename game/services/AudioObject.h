#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioManager;

/// A pooled voice: plays one clip on its object's audio source, sits at depth −5, optionally
/// follows a target, and goes back to the pool "AudioObject" once the clip has ended (or its
/// target is gone), reporting to its manager exactly once. A voice that stops being active in
/// any other way (its scene unloading with it, say) reports too, so no count stays raised.
class AudioObject : public engine::Component {
public:
    /// Clip, pitch and caller's volume (before the master volume) of the current play.
    std::shared_ptr<const engine::AudioClip> clip;
    float pitch = 1.0f;
    float volume = 1.0f;
    /// The object to follow, if any.
    engine::Handle<engine::SceneObject> follow;
    /// The manager to report back to; cleared when reported.
    engine::Handle<AudioManager> owner;
    /// Sound key the play was started under; its count is the one lowered on the report.
    std::string soundName;

    /// Starts a play of `clip` at `pitch` and `volume`, following `follower` when it is set.
    void Init(std::shared_ptr<const engine::AudioClip> playClip, float playPitch, float playVolume,
              engine::SceneObject* follower);
    /// The source exists and is playing.
    bool IsPlaying() const;
    /// The source's volume, faded by distance to `listenerPos` when `is3D`; 0 without a source.
    float EstimateLoudnessAt(engine::Vector3 listenerPos, bool is3D) const;
    /// Stops a playing source, then reports and returns the voice.
    void StopAndReturn();
    /// Sets the source's volume to `volume` × `master`.
    void ApplyMasterVolume(float master);

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void SafeReturn();
    void ReportBack();

    engine::Handle<engine::AudioSource> audioSource;
    bool isFollowing = false;
    static constexpr float zOffset = -5.0f;
};

}  // namespace game
