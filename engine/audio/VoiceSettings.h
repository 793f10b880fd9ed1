#pragma once

#include "engine/core/Vector3.h"

namespace engine {

/// How one play sounds; a source sends these when it starts and again every frame.
struct VoiceSettings {
    /// Gain, 0 silent to 1 full; above 1 amplifies where the backend allows it.
    float volume = 1.0f;
    /// Playback rate: 2 plays twice as fast and an octave higher. 0 or less holds the play still.
    float pitch = 1.0f;
    bool loop = false;
    /// 0 plays flat (no panning, no distance), 1 fully placed at `position`.
    float spatialBlend = 0.0f;
    /// World distance from the listener at which a placed play fades to silence.
    float maxDistance = 500.0f;
    /// Scales the pitch shift caused by `velocity`; 0 turns it off.
    float dopplerLevel = 1.0f;
    /// World position and velocity (units per second of real time).
    Vector3 position;
    Vector3 velocity;
};

}  // namespace engine
