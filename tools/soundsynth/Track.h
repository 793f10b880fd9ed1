#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundsynth {

/// A mono clip being synthesised, as floats at 44.1 kHz; sounds are summed into it.
class Track {
public:
    static constexpr int kSampleRate = 44100;

    /// Silence lasting `seconds`.
    explicit Track(float seconds);

    std::size_t Size() const { return samples.size(); }
    /// Seconds from the start at sample `index`.
    float TimeAt(std::size_t index) const { return static_cast<float>(index) / kSampleRate; }
    /// Adds `value` to sample `index`.
    void Add(std::size_t index, float value) { samples[index] += value; }

    /// A sine from `start` seconds whose pitch glides exponentially from `from` to `to` Hz over
    /// `glide` seconds; it rises in 2 ms, then decays by e every `decay` seconds.
    void AddTone(float start, float from, float to, float glide, float amplitude, float decay);
    /// A steady sine partial, as `AddTone` without a glide.
    void AddRing(float start, float frequency, float amplitude, float decay);

    /// The track scaled so its loudest sample is `peak` (0..1), its last 10 ms faded to
    /// silence so it ends without a click, as 16-bit samples.
    std::vector<std::int16_t> ToPcm(float peak) const;

private:
    std::vector<float> samples;
};

}  // namespace soundsynth
