#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceSettings.h"
#include "engine/core/Vector3.h"

namespace engine {

/// Identifies one play of a clip; 0 is no play. Ids are never reused within a backend.
using PlayId = std::uint64_t;

/// What the audio system drives: starts, adjusts and stops plays of clips. Main thread only.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    /// Starts `clip` from its beginning; returns 0 when the clip is none or no voice is free.
    /// The backend keeps the clip alive while the play lasts.
    virtual PlayId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
    /// Changes how a running play sounds; ignored for ended or unknown plays.
    virtual void Apply(PlayId play, const VoiceSettings& settings) = 0;
    /// Ends a play at once; ignored for ended or unknown plays.
    virtual void Stop(PlayId play) = 0;
    /// True while the play has not ended nor been stopped.
    virtual bool IsPlaying(PlayId play) const = 0;
    /// Where the one listener is, in world units.
    virtual void SetListener(const Vector3& position) = 0;
    /// Called once per frame with the real seconds since start; plays that have ended are released.
    virtual void Update(double realTime) = 0;
};

}  // namespace engine
