/*
 * Derives the coefficients of a recursive filter and runs samples through it. Each setter gets its
 * Angle and passes raw coefficients to SetCoefficients, which stores the ones Process uses. The
 * setters leave the remembered samples alone, so a sweep can retune without breaking the signal.
 */
#include "tools/soundsynth/Biquad.h"

#include <cmath>
#include <numbers>

namespace soundsynth {

namespace {

struct Angle {
    float cosine;
    float alpha;
};

// `q` and `sampleRate` are divisors and must not be zero. A quarter of the sample rate gives a
// cosine of about 0 and an alpha of 1 / (2q).
Angle AngleOf(float frequency, float q, float sampleRate) {
    const float omega = 2.0f * std::numbers::pi_v<float> * frequency / sampleRate;
    return {std::cos(omega), std::sin(omega) / (2.0f * q)};
}

}  // namespace

void Biquad::SetLowPass(float frequency, float q, float sampleRate) {
    const Angle w = AngleOf(frequency, q, sampleRate);
    SetCoefficients((1 - w.cosine) / 2, 1 - w.cosine, (1 - w.cosine) / 2, 1 + w.alpha, -2 * w.cosine, 1 - w.alpha);
}

void Biquad::SetHighPass(float frequency, float q, float sampleRate) {
    const Angle w = AngleOf(frequency, q, sampleRate);
    SetCoefficients((1 + w.cosine) / 2, -(1 + w.cosine), (1 + w.cosine) / 2, 1 + w.alpha, -2 * w.cosine,
                    1 - w.alpha);
}

void Biquad::SetBandPass(float frequency, float q, float sampleRate) {
    const Angle w = AngleOf(frequency, q, sampleRate);
    SetCoefficients(w.alpha, 0, -w.alpha, 1 + w.alpha, -2 * w.cosine, 1 - w.alpha);
}

float Biquad::Process(float x) {
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // Older values move first, or x1 would be lost before x2 takes it.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

void Biquad::SetCoefficients(float b0_, float b1_, float b2_, float a0, float a1_, float a2_) {
    // Dividing by a0 here spares Process a division per sample.
    b0 = b0_ / a0;
    b1 = b1_ / a0;
    b2 = b2_ / a0;
    a1 = a1_ / a0;
    a2 = a2_ / a0;
}

}  // namespace soundsynth
