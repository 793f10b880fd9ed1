/*
 * A colour value whose operations return new colours and leave their operands alone. Apart from
 * the interpolation factor, nothing here limits a range, so products and converted bytes may leave
 * 0..1. Everything is constexpr, so colours can be compile-time constants.
 */
#pragma once

namespace engine {

/// An RGBA colour with float channels. Values above 1 are kept (HDR tints) and
/// clamped only when drawn.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    /// From 8-bit channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Maps 255 to exactly 1; an input of 510 gives 2, as there is no range check.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Channel-wise interpolation with t clamped to 0..1.
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: White() * 0.5f is half transparent, so follow with WithAlpha to darken
    // only.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Compares channels exactly, so colours reached by different arithmetic may differ.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
