#include "tools/soundsynth/SoundRecipes.h"

#include <array>
#include <cmath>
#include <numbers>

#include "tools/soundsynth/Biquad.h"
#include "tools/soundsynth/Noise.h"

namespace soundsynth {

namespace {

constexpr float kRate = static_cast<float>(Track::kSampleRate);
constexpr float kPi = std::numbers::pi_v<float>;

struct Partial {
    float ratio;
    float amplitude;
    float decay;
};

// Inharmonic partials with a slightly detuned twin of the fundamental: the beating is what
// makes a struck blade shimmer instead of sounding like a flute.
constexpr std::array<Partial, 6> kBlade = {{
    {1.0f, 0.50f, 1.0f},
    {1.0023f, 0.40f, 1.0f},
    {1.51f, 0.32f, 0.75f},
    {2.32f, 0.28f, 0.55f},
    {3.87f, 0.18f, 0.35f},
    {5.10f, 0.10f, 0.22f},
}};

// Struck wood: a low body, a hollow middle and a quick top, all damped fast.
constexpr std::array<Partial, 4> kWood = {{
    {1.0f, 0.70f, 0.045f},
    {2.571f, 0.55f, 0.030f},
    {5.476f, 0.30f, 0.014f},
    {9.43f, 0.15f, 0.008f},
}};

// A small escapement: a hard high click over a short, lower body.
constexpr std::array<Partial, 3> kTick = {{
    {1.0f, 0.60f, 0.006f},
    {1.714f, 0.35f, 0.003f},
    {0.397f, 0.30f, 0.018f},
}};

// A coin: bright and bell-like, the 2.76 partial is what reads as metal.
constexpr std::array<Partial, 4> kCoin = {{
    {1.0f, 0.50f, 0.22f},
    {2.0f, 0.12f, 0.10f},
    {2.76f, 0.18f, 0.07f},
    {5.40f, 0.06f, 0.03f},
}};

// A plucked, harmonic note; decays are fractions of the note's own.
constexpr std::array<Partial, 4> kPluck = {{
    {1.0f, 0.45f, 1.0f},
    {2.0f, 0.20f, 0.6f},
    {3.0f, 0.10f, 0.4f},
    {4.0f, 0.05f, 0.3f},
}};

void AddPartials(Track& track, std::span<const Partial> partials, float start, float fundamental, float amplitude,
                 float decay) {
    for (const Partial& partial : partials) {
        track.AddRing(start, fundamental * partial.ratio, amplitude * partial.amplitude, decay * partial.decay);
    }
}

// A dull body blow: a falling sine for the weight and a short burst of dark noise for the contact.
void AddImpact(Track& track, Noise& noise, float amplitude) {
    track.AddTone(0.0f, 190.0f, 55.0f, 0.08f, amplitude, 0.06f);
    Biquad dark;
    dark.SetLowPass(2200.0f, 0.8f, kRate);
    for (std::size_t i = 0; i < track.Size(); ++i) {
        track.Add(i, 0.8f * amplitude * std::exp(-track.TimeAt(i) / 0.025f) * dark.Process(noise.Next()));
    }
}

// A short, bright noise click at the very start (the edge of a tick or knock).
void AddClick(Track& track, Noise& noise, Biquad filter, float amplitude, float decay) {
    const auto length = static_cast<std::size_t>(decay * 8.0f * kRate);
    for (std::size_t i = 0; i < length && i < track.Size(); ++i) {
        track.Add(i, amplitude * std::exp(-track.TimeAt(i) / decay) * filter.Process(noise.Next()));
    }
}

Track Hit() {
    Track track(0.22f);
    Noise noise(11);
    AddImpact(track, noise, 1.0f);
    Biquad crack;
    crack.SetHighPass(3000.0f, 0.7f, kRate);
    AddClick(track, noise, crack, 0.5f, 0.0015f);
    return track;
}

Track Sheath() {
    Track track(0.7f);
    Noise noise(23);
    constexpr float scrape = 0.14f;
    Biquad band;
    for (std::size_t i = 0; i < track.Size() && track.TimeAt(i) < scrape; ++i) {
        const float p = track.TimeAt(i) / scrape;
        band.SetBandPass(2500.0f * std::pow(2.4f, p), 4.0f, kRate);
        const float swell = std::sin(kPi * p);
        track.Add(i, 0.9f * swell * swell * band.Process(noise.Next()));
    }
    AddPartials(track, kBlade, 0.12f, 1850.0f, 1.0f, 0.32f);
    return track;
}

Track Attack() {
    Track track(0.32f);
    Noise noise(37);
    const float length = track.TimeAt(track.Size());
    Biquad band;
    Biquad air;
    air.SetHighPass(4000.0f, 0.7f, kRate);
    for (std::size_t i = 0; i < track.Size(); ++i) {
        // The swing peaks early: the blade is fastest a third of the way through.
        const float p = std::pow(track.TimeAt(i) / length, 0.7f);
        const float swing = std::sin(kPi * p);
        band.SetBandPass(500.0f * std::pow(5.0f, swing), 1.5f, kRate);
        const float envelope = swing * swing;
        track.Add(i, envelope * band.Process(noise.Next()) + 0.25f * envelope * envelope * air.Process(noise.Next()));
    }
    return track;
}

Track Critical() {
    Track track(1.0f);
    Noise noise(41);
    AddImpact(track, noise, 0.9f);
    AddPartials(track, kBlade, 0.01f, 1320.0f, 1.2f, 0.45f);
    track.AddRing(0.0f, 5200.0f, 0.15f, 0.05f);
    return track;
}

Track Wave() {
    Track track(0.8f);
    Noise noise(53);
    const float length = track.TimeAt(track.Size());
    track.AddTone(0.0f, 240.0f, 60.0f, 0.5f, 0.9f, 0.3f);
    Biquad rumble;
    for (std::size_t i = 0; i < track.Size(); ++i) {
        const float t = track.TimeAt(i);
        rumble.SetLowPass(3000.0f * std::pow(250.0f / 3000.0f, t / length), 0.9f, kRate);
        const float envelope = std::min(t / 0.03f, 1.0f) * std::exp(-t / 0.25f);
        track.Add(i, 0.7f * envelope * rumble.Process(noise.Next()));
    }
    return track;
}

Track Electric() {
    Track track(0.45f);
    Noise noise(67);
    const float length = track.TimeAt(track.Size());
    constexpr std::size_t hop = Track::kSampleRate * 12 / 1000;
    Biquad thin;
    thin.SetHighPass(300.0f, 0.7f, kRate);
    Biquad sparks;
    sparks.SetHighPass(2000.0f, 0.7f, kRate);
    float frequency = 120.0f;
    bool arcing = true;
    double phase = 0.0;
    for (std::size_t i = 0; i < track.Size(); ++i) {
        // The arc jumps in pitch and breaks off at random moments; that stutter reads as a zap.
        if (i % hop == 0) {
            frequency = 130.0f + 60.0f * noise.Next();
            arcing = i == 0 || noise.Next() > -0.4f;
        }
        phase += frequency / kRate;
        const float saw = static_cast<float>(2.0 * (phase - std::floor(phase + 0.5)));
        const float t = track.TimeAt(i);
        const float envelope = std::min(t / 0.005f, 1.0f) * std::sqrt(1.0f - t / length);
        const float crackle = noise.Next() > 0.97f ? sparks.Process(noise.Next()) : sparks.Process(0.0f);
        track.Add(i, envelope * (arcing ? thin.Process(saw) : thin.Process(0.0f)) + 0.8f * envelope * crackle);
    }
    return track;
}

Track Clock() {
    Track track(0.12f);
    Noise noise(71);
    AddPartials(track, kTick, 0.0f, 3150.0f, 1.0f, 1.0f);
    Biquad edge;
    edge.SetBandPass(4000.0f, 2.0f, kRate);
    AddClick(track, noise, edge, 0.6f, 0.0015f);
    return track;
}

Track Wood() {
    Track track(0.25f);
    Noise noise(83);
    AddPartials(track, kWood, 0.0f, 210.0f, 1.0f, 1.0f);
    Biquad knock;
    knock.SetLowPass(1800.0f, 0.7f, kRate);
    AddClick(track, noise, knock, 0.5f, 0.004f);
    return track;
}

Track Gold() {
    Track track(0.6f);
    AddPartials(track, kCoin, 0.0f, 987.77f, 1.0f, 1.0f);
    AddPartials(track, kCoin, 0.075f, 1318.51f, 1.0f, 1.0f);
    return track;
}

Track Clear() {
    Track track(1.3f);
    constexpr std::array<float, 5> notes = {523.25f, 659.25f, 783.99f, 1046.50f, 1318.51f};
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const bool last = n + 1 == notes.size();
        AddPartials(track, kPluck, 0.09f * static_cast<float>(n), notes[n], 1.0f, last ? 0.45f : 0.3f);
    }
    return track;
}

constexpr std::array<SoundRecipes::Recipe, 10> kRecipes = {{
    {"hit", Hit},
    {"sheath", Sheath},
    {"attack", Attack},
    {"critical", Critical},
    {"wave", Wave},
    {"electric", Electric},
    {"clock", Clock},
    {"wood", Wood},
    {"gold", Gold},
    {"clear", Clear},
}};

}  // namespace

std::span<const SoundRecipes::Recipe> SoundRecipes::All() {
    return kRecipes;
}

}  // namespace soundsynth
