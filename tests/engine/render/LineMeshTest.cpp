/*
 * Builds line meshes from points, widths and colours and checks the corner positions, colours and
 * index counts that come out.
 */
#include "engine/render/LineMesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(LineMesh, SegmentQuadsHaveTheWidthAndColourOfTheirPoints) {
    LineMesh mesh;
    const std::vector<Vector2> points{{0, 0}, {100, 0}};
    const std::vector<float> widths{10, 4};
    const std::vector<Color> colors{Color::Red(), Color::Blue().WithAlpha(0)};
    mesh.Build(points, widths, colors);

    // One segment is a quad: two vertices for each of its points and two triangles of three
    // indices.
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    ASSERT_EQ(mesh.Indices().size(), 6u);
    // Vertices come in pairs by point, so 0 and 1 span the first width and 2 and 3 the second.
    EXPECT_FLOAT_EQ((mesh.Vertices()[0].position - mesh.Vertices()[1].position).Magnitude(), 10.0f);
    EXPECT_FLOAT_EQ((mesh.Vertices()[2].position - mesh.Vertices()[3].position).Magnitude(), 4.0f);
    EXPECT_EQ(mesh.Vertices()[0].color, Color::Red());
    EXPECT_EQ(mesh.Vertices()[3].color.a, 0.0f);
}

TEST(LineMesh, RightAngleKeepsTheWidthOnBothLegs) {
    LineMesh mesh;
    const std::vector<Vector2> points{{0, 0}, {100, 0}, {100, 100}};
    const std::vector<float> widths(3, 10.0f);
    const std::vector<Color> colors(3, Color::White());
    mesh.Build(points, widths, colors);

    // The corner vertices lie on the bisector, 5 units from both legs.
    const Vector2 outer = mesh.Vertices()[2].position;
    const Vector2 inner = mesh.Vertices()[3].position;
    EXPECT_NEAR(std::abs(outer.y), 5.0f, 1e-4f);
    EXPECT_NEAR(std::abs(outer.x - 100.0f), 5.0f, 1e-4f);
    EXPECT_NEAR(std::abs(inner.y), 5.0f, 1e-4f);
    // Two segments of six indices; the corner adds no triangles of its own.
    EXPECT_EQ(mesh.Indices().size(), 12u);
}

TEST(LineMesh, FewerThanTwoPointsMakeNothing) {
    LineMesh mesh;
    const std::vector<Vector2> one{{5, 5}};
    const std::vector<float> widths{1};
    const std::vector<Color> colors{Color::White()};
    // A single point has no segment, so the mesh stays empty.
    mesh.Build(one, widths, colors);
    EXPECT_TRUE(mesh.IsEmpty());
}

}  // namespace
}  // namespace engine
