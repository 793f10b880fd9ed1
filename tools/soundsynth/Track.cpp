/*
 * Builds a clip by summing decaying sines into a float buffer and turns the sum into 16-bit
 * samples at the end. Nothing is limited while sounds are added, so the sum may pass 1; ToPcm
 * finds the loudest sample and scales the whole mix by it.
 */
#include "tools/soundsynth/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsynth {

namespace {

constexpr float kRiseSeconds = 0.002f;
constexpr float kFadeSeconds = 0.010f;

}  // namespace

Track::Track(float seconds) : samples(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f) {}

void Track::AddTone(float start, float from, float to, float glide, float amplitude, float decay) {
    const auto first = static_cast<std::size_t>(std::lround(start * kSampleRate));
    double phase = 0.0;
    for (std::size_t i = first; i < samples.size(); ++i) {
        const float t = TimeAt(i - first);
        const float progress = glide > 0.0f ? std::min(t / glide, 1.0f) : 1.0f;
        // Halfway from 200 to 50 Hz this gives 100; both pitches must be above zero.
        const float frequency = from * std::pow(to / from, progress);
        // The phase is accumulated, so a changing frequency bends the wave without a jump.
        phase += 2.0 * std::numbers::pi * frequency / kSampleRate;
        const float envelope = std::min(t / kRiseSeconds, 1.0f) * std::exp(-t / decay);
        samples[i] += amplitude * envelope * static_cast<float>(std::sin(phase));
    }
}

void Track::AddRing(float start, float frequency, float amplitude, float decay) {
    AddTone(start, frequency, frequency, 0.0f, amplitude, decay);
}

std::vector<std::int16_t> Track::ToPcm(float peak) const {
    float loudest = 0.0f;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent track gets gain 0 and avoids a division by zero.
    const float gain = loudest > 0.0f ? peak / loudest : 0.0f;
    const auto fade = std::min(samples.size(), static_cast<std::size_t>(kFadeSeconds * kSampleRate));
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t left = samples.size() - i;
        // The last sample has `left` 1 and so gain 0; a clip shorter than the fade is faded over
        // its whole length.
        const float fadeGain = left < fade ? static_cast<float>(left - 1) / static_cast<float>(fade) : 1.0f;
        const float value = std::clamp(samples[i] * gain * fadeGain, -1.0f, 1.0f);
        pcm[i] = static_cast<std::int16_t>(std::lround(value * 32767.0f));
    }
    return pcm;
}

}  // namespace soundsynth
