/*
 * Validates decoded samples once, at construction, so the frame arithmetic can divide by the
 * channel count and the sample rate without testing them again.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name_, int sampleRate_, int channels_, std::vector<std::int16_t> samples_)
    : name(std::move(name_)), sampleRate(sampleRate_), channels(channels_), samples(std::move(samples_)) {
    // Must come before the whole-frames test, whose modulo divides by `channels`. The messages use
    // the member `name` because `name_` has already been moved from.
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("audio clip '" + name + "': channels must be 1 or 2");
    }
    if (sampleRate <= 0) {
        throw std::invalid_argument("audio clip '" + name + "': sample rate must be positive");
    }
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("audio clip '" + name + "': samples are not whole frames");
    }
}

int AudioClip::FrameCount() const {
    return static_cast<int>(samples.size() / static_cast<std::size_t>(channels));
}

float AudioClip::Length() const {
    // Divides in double: 66150 frames at 44100 Hz give 1.5 seconds.
    return static_cast<float>(static_cast<double>(FrameCount()) / sampleRate);
}

}  // namespace engine
