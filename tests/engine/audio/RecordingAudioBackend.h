#pragma once

#include <map>
#include <memory>

#include "engine/audio/IAudioBackend.h"

/// A backend that plays until stopped and remembers what it was told, so a test can read the
/// settings and listener position the audio system sent.
class RecordingAudioBackend final : public engine::IAudioBackend {
public:
    engine::PlayId Play(const std::shared_ptr<const engine::AudioClip>& clip,
                        const engine::VoiceSettings& settings) override {
        if (!clip) {
            return 0;
        }
        playing[++lastId] = settings;
        return lastId;
    }
    void Apply(engine::PlayId play, const engine::VoiceSettings& settings) override {
        if (playing.count(play) != 0) {
            playing[play] = settings;
        }
    }
    void Stop(engine::PlayId play) override { playing.erase(play); }
    bool IsPlaying(engine::PlayId play) const override { return playing.count(play) != 0; }
    void SetListener(const engine::Vector3& position) override { listener = position; }
    void Update(double realTime) override { lastUpdate = realTime; }

    std::map<engine::PlayId, engine::VoiceSettings> playing;
    engine::Vector3 listener{-1.0f, -1.0f, -1.0f};
    double lastUpdate = -1.0;

private:
    engine::PlayId lastId = 0;
};
