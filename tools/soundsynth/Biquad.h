#pragma once

namespace soundsynth {

/// A second-order filter; its shape can be retuned every sample for sweeps.
class Biquad {
public:
    /// Frequencies in Hz, `q` the resonance (0.707 is flat).
    void SetLowPass(float frequency, float q, float sampleRate);
    void SetHighPass(float frequency, float q, float sampleRate);
    void SetBandPass(float frequency, float q, float sampleRate);
    /// Filters one sample.
    float Process(float x);

private:
    void SetCoefficients(float b0, float b1, float b2, float a0, float a1, float a2);

    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
};

}  // namespace soundsynth
