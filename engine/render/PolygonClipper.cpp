/*
 * Cuts a polygon by one half-plane after another, each pass reading the corners the previous one
 * left. Two member buffers take turns as input and output, and the returned span points into one
 * of them.
 */
#include "engine/render/PolygonClipper.h"

#include <algorithm>

namespace engine {

namespace {

// One Sutherland–Hodgman pass.
void ClipBy(const HalfPlane& plane, const std::vector<ClipVertex>& input, std::vector<ClipVertex>& output) {
    output.clear();
    const std::size_t count = input.size();
    // Reads the first corner unchecked, so the input must not be empty; Clip passes three corners
    // or more. The sign tells the side, and zero, on the edge itself, counts as inside.
    float nextSide = Vector2::Dot(input[0].position - plane.point, plane.direction);
    for (std::size_t i = 0; i < count; ++i) {
        const ClipVertex& current = input[i];
        const ClipVertex& next = input[i + 1 < count ? i + 1 : 0];
        const float currentSide = nextSide;
        nextSide = Vector2::Dot(next.position - plane.point, plane.direction);
        if (currentSide >= 0.0f) {
            output.push_back(current);
        }
        if ((currentSide >= 0.0f) != (nextSide >= 0.0f)) {
            // One side is negative and the other is not, so the divisor is never zero. Sides 3 and
            // −1 give t = 0.75, three quarters of the way to the next corner.
            const float t = currentSide / (currentSide - nextSide);
            output.push_back({Vector2::LerpUnclamped(current.position, next.position, t),
                              Vector2::LerpUnclamped(current.uv, next.uv, t)});
        }
    }
}

}  // namespace

std::span<ClipVertex> PolygonClipper::Clip(std::span<const ClipVertex> polygon, std::span<const HalfPlane> planes) {
    current.assign(polygon.begin(), polygon.end());
    const std::size_t used = std::min(planes.size(), static_cast<std::size_t>(MaxHalfPlanes));
    for (std::size_t i = 0; i < used && current.size() >= 3; ++i) {
        ClipBy(planes[i], current, next);
        current.swap(next);
    }
    // Fewer than three corners enclose no area, so leftovers are dropped, as is an input that
    // small.
    if (current.size() < 3) {
        current.clear();
    }
    return current;
}

}  // namespace engine
