#pragma once

#include <memory>
#include <unordered_map>

#include "engine/audio/IAudioBackend.h"

namespace engine {

/// Plays nothing, but keeps time exactly: a play ends once the real clock has covered the
/// clip's length ÷ pitch (changes of pitch mid-play count from the moment they are applied).
/// Looping plays, and plays at pitch 0 or less, last until stopped. The time scale has no part
/// in it, so a frozen game still hears its sounds end.
class HeadlessAudioBackend final : public IAudioBackend {
public:
    PlayId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Apply(PlayId play, const VoiceSettings& settings) override;
    void Stop(PlayId play) override;
    bool IsPlaying(PlayId play) const override;
    void SetListener(const Vector3& position) override;
    void Update(double realTime) override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double anchorTime;      // real time of the start or of the last pitch change
        double anchorPosition;  // clip seconds already played at anchorTime
        float pitch;
        bool loop;
    };

    double EndTime(const Voice& voice) const;

    std::unordered_map<PlayId, Voice> voices;
    PlayId lastId = 0;
    double now = 0.0;
};

}  // namespace engine
