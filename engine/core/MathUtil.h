#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

/// Scalar helpers the game's formulas use, with the exact rounding and clamping they rely on.
namespace MathUtil {

inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Pi = 3.14159265358979f;

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
/// a + (b − a) × clamp01(t).
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
/// Where value lies between a and b, clamped to 0..1; 0 when a equals b.
float InverseLerp(float a, float b, float value);
/// The ease-in-out curve 3u² − 2u³ of u clamped to 0..1.
float EaseInOut(float u);
/// The ease-out cubic 1 − (1 − u)³, u not clamped.
float EaseOutCubic(float u);
/// Rounds to the nearest integer, ties to the even one (2.5 → 2, 3.5 → 4); values past the int
/// range give its nearest end, NaN gives 0.
int RoundHalfEven(float value);
/// a + b, held at the int range's end instead of overflowing; counters and gold add through it.
int SaturatingAdd(int a, int b);
float RoundHalfEvenFloat(float value);
/// Moves current towards target by at most maxDelta.
float MoveTowards(float current, float target, float maxDelta);
/// Shortest signed difference between two angles in degrees, in −180..180.
float DeltaAngle(float current, float target);
/// Interpolates angles in degrees along the shortest way, t clamped to 0..1 (the 2D form of a slerp).
float LerpAngle(float a, float b, float t);
/// The vector turned counter-clockwise by `degrees`.
Vector2 Rotate(Vector2 vector, float degrees);
/// −1 for negative values, else 1.
float Sign(float value);
/// True when the two floats differ by less than a relative epsilon.
bool Approximately(float a, float b);

/// Critically damped smoothing towards target (the usual smooth-damp: ω = 2 / smoothTime, the
/// exponential approximated by 1 / (1 + x + 0.48x² + 0.235x³)), updating velocity. A negative
/// maxSpeed means no speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace MathUtil
}  // namespace engine
