/*
 * Clips a unit square by half planes and checks the area left, the texture coordinates and the
 * side on which the remaining corners lie.
 */
#include "engine/render/PolygonClipper.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace engine {
namespace {

// The unit square with texture coordinates equal to its positions.
const ClipVertex square[4] = {{{0, 0}, {0, 0}}, {{1, 0}, {1, 0}}, {{1, 1}, {1, 1}}, {{0, 1}, {0, 1}}};

// Sums the cross products of neighbouring corners, which is positive for a counterclockwise
// polygon such as the square. An empty polygon skips the loop and has area 0, so the remainder is
// never taken by zero.
float Area(std::span<const ClipVertex> polygon) {
    float doubled = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        doubled += Vector2::Cross(polygon[i].position, polygon[(i + 1) % polygon.size()].position);
    }
    return doubled / 2.0f;
}

TEST(PolygonClipper, KeepsTheSideEachDirectionPointsTo) {
    struct Case {
        const char* name;
        std::vector<HalfPlane> planes;
        float area;
    };
    // A plane keeps the side its direction points to: direction (1, −1) through the origin keeps x
    // ≥ y, half the square.
    const Case cases[] = {
        {"no planes", {}, 1.0f},
        {"right half", {{{0.5f, 0}, {1, 0}}}, 0.5f},
        {"left half, negated direction", {{{0.5f, 0}, {-1, 0}}}, 0.5f},
        {"diagonal", {{{0, 0}, {1, -1}}}, 0.5f},
        {"two cuts make a quarter", {{{0.5f, 0}, {1, 0}}, {{0, 0.5f}, {0, 1}}}, 0.25f},
        {"zero direction keeps everything", {{{0.5f, 0.5f}, {0, 0}}}, 1.0f},
        {"everything cut away", {{{2, 0}, {1, 0}}}, 0.0f},
    };
    PolygonClipper clipper;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clipped = clipper.Clip(square, c.planes);
        EXPECT_NEAR(Area(clipped), c.area, 1e-5f);
        for (const ClipVertex& corner : clipped) {
            // The square's texture coordinates equal its positions, so corners made by a cut must
            // still match if both are interpolated alike.
            EXPECT_NEAR(corner.uv.x, corner.position.x, 1e-5f);
            EXPECT_NEAR(corner.uv.y, corner.position.y, 1e-5f);
            for (const HalfPlane& plane : c.planes) {
                EXPECT_GE(Vector2::Dot(corner.position - plane.point, plane.direction), -1e-5f);
            }
        }
    }
}

TEST(PolygonClipper, AppliesNoMoreThanEightPlanes) {
    // These eight planes keep x ≥ 0 and cut nothing. The ninth would halve the square, so an area
    // of 1 shows that it was left out.
    std::vector<HalfPlane> planes(8, HalfPlane{{0, 0}, {1, 0}});
    planes.push_back({{0.5f, 0}, {1, 0}});
    PolygonClipper clipper;
    EXPECT_NEAR(Area(clipper.Clip(square, planes)), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
