#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Decoded sound data: 16-bit PCM samples, interleaved when stereo. Immutable once made;
/// sources and backends share it through `std::shared_ptr<const AudioClip>`.
class AudioClip {
public:
    /// `channels` is 1 or 2, `sampleRate` in Hz; `samples` holds frames × channels values.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    /// The clip's name: its file name without extension.
    const std::string& Name() const { return name; }
    /// Frames per second, in Hz.
    int SampleRate() const { return sampleRate; }
    /// 1 for mono, 2 for stereo.
    int Channels() const { return channels; }
    /// Number of sample frames (one value per channel each).
    int FrameCount() const;
    /// Duration in seconds at pitch 1.
    float Length() const;
    /// The interleaved samples.
    const std::vector<std::int16_t>& Samples() const { return samples; }

private:
    std::string name;
    int sampleRate;
    int channels;
    std::vector<std::int16_t> samples;
};

}  // namespace engine
