#pragma once

#include <memory>
#include <string>

#include "engine/audio/IAudioBackend.h"

namespace engine {

/// Plays sound through OpenAL Soft: one device and context, a fixed pool of sources, one
/// buffer per clip (made on its first play, freed after the clip is gone). Distance fades
/// linearly to silence at each play's maximum distance. Only one may exist at a time.
class OpenAlAudioBackend final : public IAudioBackend {
public:
    /// Opens `deviceName` (empty: the system's default device) with up to `sourceCount`
    /// simultaneous plays. Throws `std::runtime_error` saying why when no device, context or
    /// source can be had.
    explicit OpenAlAudioBackend(const std::string& deviceName = {}, int sourceCount = 64);
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    /// Returns 0 also when every source of the pool is busy.
    PlayId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Apply(PlayId play, const VoiceSettings& settings) override;
    void Stop(PlayId play) override;
    bool IsPlaying(PlayId play) const override;
    void SetListener(const Vector3& position) override;
    /// The mixer keeps its own time; this only releases the sources of finished plays.
    void Update(double realTime) override;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
