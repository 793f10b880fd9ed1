/*
 * Scalar and vector helpers for limiting, easing, rounding, angles and smoothed motion. They keep
 * no state of their own: the caller holds the SmoothDamp velocity and must pass the same variable
 * back on each step. Angles are in degrees. Interpolation limits its factor to 0..1 except in
 * LerpUnclamped, and EaseOutCubic also takes its input as given.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::MathUtil {

float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    // Avoids dividing by zero for an empty range. Reversed ranges work: from 10 to 0, the value
    // 2.5 gives 0.75.
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float EaseInOut(float u) {
    const float s = Clamp01(u);
    // The slope is zero at both ends; an input of 0.25 gives 0.1875 - 0.03125 = 0.15625.
    return 3.0f * s * s - 2.0f * s * s * s;
}

float EaseOutCubic(float u) {
    const float v = 1.0f - u;
    // Starts fast and slows to a stop at 1: an input of 0.5 gives 1 - 0.125 = 0.875.
    return 1.0f - v * v * v;
}

int RoundHalfEven(float value) {
    // Ties go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const float rounded = std::nearbyint(value);
    if (std::isnan(rounded)) {
        return 0;
    }
    // 2^31 is exact in single precision; every float below it fits an int.
    if (rounded >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    // Strictly below, since -2^31 itself fits an int.
    if (rounded < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // Overflow needs two operands of the same sign, so the sign of b alone tells which limit
        // was passed.
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return sum;
}

float RoundHalfEvenFloat(float value) { return std::nearbyint(value); }

float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target within the last step prevents swinging back and forth around
    // it.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float current, float target) {
    // fmod keeps the sign of the difference, so the steps below bring it to the shorter turn,
    // above -180 and up to 180. From 350 to 10: -340 becomes 20; from 10 to 350: 340 becomes -20.
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0.0f) {
        delta += 360.0f;
    }
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 near 1000, and the epsilon term
    // keeps it above zero for values near 0.
    const float scale = std::max({1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8});
    return std::fabs(b - a) < scale;
}

// Follows a critically damped spring towards the target, with velocity carrying the motion between
// calls. A negative maxSpeed means no limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x), which stays between 0 and 1 for any non-negative time
    // step.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTarget = target;
    if (maxSpeed >= 0.0f) {
        const float maxChange = maxSpeed * smoothTime;
        change = Clamp(change, -maxChange, maxChange);
    }
    // Moves the working target to match the limited distance: from 0 towards 100 with maxSpeed 10
    // and smoothTime 1, this step aims at 10.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // The output already equals the target, so the velocity ends at zero and the next call
        // starts from rest.
        velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTarget = target;
    if (maxSpeed >= 0.0f) {
        const float maxChange = maxSpeed * smoothTime;
        const float length = change.Magnitude();
        if (length > maxChange && length > 0.0f) {
            // Limits the length rather than each axis, so the direction of travel is kept.
            change = change / length * maxChange;
        }
    }
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot product means the output lies beyond the target along the direction of
    // approach.
    if (Vector3::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : Vector3{};
    }
    return output;
}

Vector2 Rotate(Vector2 vector, float degrees) {
    const float radians = degrees * Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Turns counter-clockwise with y up: (1, 0) by 90 degrees gives about (0, 1).
    return {c * vector.x - s * vector.y, s * vector.x + c * vector.y};
}

}  // namespace engine::MathUtil
