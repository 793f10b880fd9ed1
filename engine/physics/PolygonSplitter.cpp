/*
 * Turns an outline into convex pieces in stages: Split cleans the corners, makes them run
 * counter-clockwise, then returns them whole or hands them to EarClip. The order matters, because
 * the convexity and ear tests take a left turn as convex and would read a clockwise outline inside
 * out. The helpers work on copies, so the caller's outline stays untouched.
 */
#include "engine/physics/PolygonSplitter.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

using Outline = std::vector<Vector2>;

// Turn at corner b on the way a → b → c: positive to the left.
float Turn(Vector2 a, Vector2 b, Vector2 c) { return Vector2::Cross(b - a, c - b); }

Outline Cleaned(const Outline& outline, float weld) {
    Outline corners;
    for (Vector2 point : outline) {
        if (corners.empty() || Vector2::Distance(point, corners.back()) > weld) {
            corners.push_back(point);
        }
    }
    // The outline is closed, so its last corner is welded to the first as well.
    while (corners.size() > 1 && Vector2::Distance(corners.front(), corners.back()) <= weld) {
        corners.pop_back();
    }
    // Each removal gives the neighbours a new turn, so the search starts over until a full pass
    // removes nothing.
    bool removed = true;
    while (removed && corners.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const std::size_t n = corners.size();
            if (Turn(corners[(i + n - 1) % n], corners[i], corners[(i + 1) % n]) == 0.0f) {
                corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
        }
    }
    return corners;
}

bool IsConvex(const Outline& corners) {
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Turn(corners[(i + n - 1) % n], corners[i], corners[(i + 1) % n]) <= 0.0f) {
            return false;
        }
    }
    return true;
}

// Points on an edge count as inside; a, b and c must run counter-clockwise.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Turn(a, b, p) >= 0.0f && Turn(b, c, p) >= 0.0f && Turn(c, a, p) >= 0.0f;
}

bool IsEar(const Outline& corners, std::size_t i) {
    const std::size_t n = corners.size();
    const Vector2 a = corners[(i + n - 1) % n];
    const Vector2 b = corners[i];
    const Vector2 c = corners[(i + 1) % n];
    if (Turn(a, b, c) <= 0.0f) {
        return false;
    }
    for (std::size_t j = 0; j < n; ++j) {
        const Vector2 p = corners[j];
        // Compared by value, so another corner at the same place as a, b or c does not block the
        // ear either.
        if (p == a || p == b || p == c) {
            continue;
        }
        if (InTriangle(p, a, b, c)) {
            return false;
        }
    }
    return true;
}

// Needs at least 3 corners. Each round drops one, so 5 corners take two rounds and give at most 3
// triangles.
std::vector<Outline> EarClip(Outline corners) {
    std::vector<Outline> triangles;
    while (corners.size() > 3) {
        const std::size_t n = corners.size();
        std::size_t ear = n;
        bool straight = false;
        for (std::size_t i = 0; i < n && ear == n; ++i) {
            // Cutting can leave a corner on a straight line; it is dropped without a triangle.
            straight = Turn(corners[(i + n - 1) % n], corners[i], corners[(i + 1) % n]) == 0.0f;
            if (straight || IsEar(corners, i)) {
                ear = i;
            }
        }
        if (ear == n) {
            // Only a self-crossing outline has no ear; keep what was cut so far.
            return triangles;
        }
        if (!straight) {
            triangles.push_back({corners[(ear + n - 1) % n], corners[ear], corners[(ear + 1) % n]});
        }
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    // The last three may lie straight or turn right, and then give no triangle.
    if (Turn(corners[0], corners[1], corners[2]) > 0.0f) {
        triangles.push_back(std::move(corners));
    }
    return triangles;
}

}  // namespace

std::vector<Outline> PolygonSplitter::Split(const Outline& outline, float weld) {
    Outline corners = Cleaned(outline, weld);
    if (corners.size() < 3) {
        return {};
    }
    if (Area(corners) < 0.0f) {
        std::reverse(corners.begin(), corners.end());
    }
    if (corners.size() <= static_cast<std::size_t>(MaxCorners) && IsConvex(corners)) {
        return {corners};
    }
    return EarClip(std::move(corners));
}

// Half the sum of the edges' cross products: the unit square from (0, 0) sums 0 + 1 + 1 + 0 = 2,
// so its area is 1.
float PolygonSplitter::Area(const Outline& outline) {
    float twice = 0.0f;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        twice += Vector2::Cross(outline[i], outline[(i + 1) % n]);
    }
    return twice * 0.5f;
}

}  // namespace engine
