/*
 * Splits outlines with PolygonSplitter and checks the pieces by count, total area, corner limit,
 * convexity and winding. The helpers build the test shapes and measure the results, and one table
 * of cases runs every shape through the same checks. Outlines too flat or too small to enclose a
 * usable area are expected to yield no piece.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/PolygonSplitter.h"

namespace engine {
namespace {

using Outline = std::vector<Vector2>;

float TotalArea(const std::vector<Outline>& pieces) {
    float total = 0.0f;
    for (const Outline& piece : pieces) {
        total += PolygonSplitter::Area(piece);
    }
    return total;
}

// Walks each corner and takes the cross product of the edges before and after it. A left turn is
// positive; zero fails too, so a straight or doubled corner left in a piece is rejected.
bool IsConvexCounterClockwise(const Outline& piece) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Vector2::Cross(piece[(i + 1) % n] - piece[i], piece[(i + 2) % n] - piece[(i + 1) % n]) <= 0.0f) {
            return false;
        }
    }
    return true;
}

// Corners alternate between radius 2 and 0.8, starting with a tip at angle 0. Star(5) has ten
// corners, 36 degrees apart.
Outline Star(int points) {
    Outline star;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
        const float radius = i % 2 == 0 ? 2.0f : 0.8f;
        star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return star;
}

// The outline is taken by value, so the caller's copy keeps its own winding.
Outline Reversed(Outline outline) {
    std::reverse(outline.begin(), outline.end());
    return outline;
}

TEST(PolygonSplitter, PiecesAreConvexBox2DPolygonsCoveringTheOutline) {
    const Outline square{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    Outline decagon;
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * 0.6283185f;
        decagon.push_back({std::cos(angle), std::sin(angle)});
    }
    // The areas by geometry: a regular n-gon of radius 1 is n/2 sin(2π/n); the star is ten
    // triangles of sides 2 and 0.8 meeting at π/5.
    const float decagonArea = 5.0f * std::sin(0.6283185f);
    const float starArea = 10.0f * 0.5f * 2.0f * 0.8f * std::sin(0.6283185f);
    struct Case {
        const char* name;
        Outline outline;
        std::size_t pieces;
        float area;
    };
    // Ten corners cut into triangles give 10 - 2 = 8 pieces, which is what both the decagon and
    // the star expect, while the square stays whole in either winding.
    const Case cases[] = {
        {"convex square", square, 1, 1.0f},
        {"clockwise square", Reversed(square), 1, 1.0f},
        {"square with a doubled and a straight corner", {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}, 1, 1.0f},
        {"ten corners", decagon, 8, decagonArea},
        {"five-pointed star", Star(5), 8, starArea},
        {"clockwise star", Reversed(Star(5)), 8, starArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Outline> pieces = PolygonSplitter::Split(c.outline, 0.005f);
        EXPECT_EQ(pieces.size(), c.pieces);
        EXPECT_NEAR(std::fabs(PolygonSplitter::Area(c.outline)), c.area, 1e-4f);
        // Comparing the sum with the known area exposes a part left uncovered or covered twice,
        // which the checks on single pieces cannot see.
        EXPECT_NEAR(TotalArea(pieces), c.area, 1e-4f);
        for (const Outline& piece : pieces) {
            EXPECT_LE(piece.size(), static_cast<std::size_t>(PolygonSplitter::MaxCorners));
            EXPECT_TRUE(IsConvexCounterClockwise(piece));
        }
    }
}

TEST(PolygonSplitter, DegenerateOutlinesGiveNoPiece) {
    EXPECT_TRUE(PolygonSplitter::Split({}, 0.005f).empty());
    EXPECT_TRUE(PolygonSplitter::Split({{0.0f, 0.0f}, {1.0f, 0.0f}}, 0.005f).empty());
    EXPECT_TRUE(PolygonSplitter::Split({{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}}, 0.005f).empty());
    // A proper triangle, but its legs of 0.001 are shorter than the 0.005 passed to Split.
    EXPECT_TRUE(PolygonSplitter::Split({{0.0f, 0.0f}, {0.001f, 0.0f}, {0.0f, 0.001f}}, 0.005f).empty());
}

}  // namespace
}  // namespace engine
