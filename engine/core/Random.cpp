/*
 * Draws every value from one generator, created with a fixed seed on first use, so runs that make
 * the same calls in the same order get the same numbers. Each float takes one draw and each vector
 * takes two, so an added call shifts all later results.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(12345u);
    return generator;
}

// 0..1 inclusive from 24 random bits, so both ends can come up.
float UnitInclusive() { return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1); }

}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

float Random::Range(float min, float max) { return min + (max - min) * UnitInclusive(); }

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Subtracting in 64 bits avoids int overflow: −2000000000..2000000000 gives a span of
    // 4000000000, which still fits the unsigned 32-bit type.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % span));
}

float Random::Value() { return UnitInclusive(); }

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 6.2831853f);
    // The square root spreads points evenly over the area: the inner half of the radius covers a
    // quarter of the circle, and a draw up to 0.25 maps to a radius up to 0.5.
    const float radius = std::sqrt(UnitInclusive());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 6.2831853f);
    const float r = std::sqrt(1.0f - z * z);
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace engine
