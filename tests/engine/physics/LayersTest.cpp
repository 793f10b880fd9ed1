/*
 * Pins down how Layers hands out indices for names, turns them into bit masks and stores which
 * pairs collide. Lookups with an unknown name or index expect a neutral answer, while adding or
 * setting something impossible expects an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/physics/Layers.h"

namespace engine {
namespace {

TEST(Layers, NamesMapToIndicesAndMasks) {
    Layers layers;
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    const int ground = layers.Add("Ground");
    EXPECT_EQ(ground, 1);
    EXPECT_EQ(layers.Add("Ground"), ground);
    EXPECT_EQ(layers.Add("Enemy"), 2);
    EXPECT_EQ(layers.LayerToName(ground), "Ground");
    EXPECT_EQ(layers.LayerToName(31), "");
    EXPECT_EQ(layers.LayerToName(32), "");
    EXPECT_EQ(layers.NameToLayer("Wall"), -1);
    EXPECT_EQ(layers.NameToLayer(""), -1);
    // Ground is 1 and Enemy is 2, giving 0b010 | 0b100; Wall was never added and contributes no
    // bit.
    EXPECT_EQ(layers.GetMask({"Ground", "Enemy", "Wall"}), 0b110u);
    EXPECT_EQ(Layers::MaskOf(31), 0x80000000u);
    EXPECT_EQ(Layers::MaskOf(32), 0u);
    EXPECT_EQ(Layers::MaskOf(-1), 0u);
    EXPECT_THROW(layers.Add(""), std::invalid_argument);
}

TEST(Layers, AllThirtyTwoTakenThrows) {
    Layers layers;
    // Starts at 1 because Default already holds index 0, so 31 additions fill the table.
    for (int i = 1; i < Layers::MaxLayers; ++i) {
        EXPECT_EQ(layers.Add("layer " + std::to_string(i)), i);
    }
    EXPECT_THROW(layers.Add("one too many"), std::length_error);
}

TEST(Layers, CollisionMatrixIsSymmetric) {
    Layers layers;
    EXPECT_TRUE(layers.Collide(3, 7));
    layers.SetCollision(7, 3, false);
    EXPECT_FALSE(layers.Collide(3, 7));
    EXPECT_FALSE(layers.Collide(7, 3));
    EXPECT_TRUE(layers.Collide(3, 3));
    layers.SetCollision(3, 7, true);
    EXPECT_TRUE(layers.Collide(7, 3));
    EXPECT_FALSE(layers.Collide(0, 40));
    EXPECT_THROW(layers.SetCollision(0, 32, false), std::out_of_range);
}

}  // namespace
}  // namespace engine
