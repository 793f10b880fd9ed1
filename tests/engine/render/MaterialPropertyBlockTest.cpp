/*
 * Stores shader values in property blocks and reads them back by name and by id, then checks that
 * copies are independent and that versions follow the contents.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MaterialPropertyBlock, NamesAndTheirIdsReachTheSameValues) {
    MaterialPropertyBlock block;
    block.SetFloat("_Side", -1.0f);
    block.SetVector(PropertyId("_CutDir0"), {0, 1, 0, 0});
    block.SetColor("_GlowColor", Color::Green());

    // Set by name and read by id here, and the other way round for the vector below, so both
    // routes must lead to one entry.
    EXPECT_EQ(block.FindFloat(PropertyId("_Side")), -1.0f);
    EXPECT_EQ(block.GetVector("_CutDir0"), (Vector4{0, 1, 0, 0}));
    EXPECT_EQ(block.FindColor(PropertyId("_GlowColor")), Color::Green());
    EXPECT_FALSE(block.FindFloat("_GlowColor").has_value()) << "each kind of value has its own names";
    EXPECT_FALSE(block.FindVector("_CutDir1").has_value());
    EXPECT_EQ(PropertyId("_CutDir0"), PropertyId("_CutDir0"));
    EXPECT_FALSE(PropertyId("_CutDir0") == PropertyId("_CutDir1"));
}

TEST(MaterialPropertyBlock, SettingAgainReplacesAndCopiesStandAlone) {
    MaterialPropertyBlock block;
    block.SetFloat("_GlowFade", 0.25f);
    block.SetInt("_CutCount", 3);
    MaterialPropertyBlock copy = block;
    // Equal versions let two blocks be taken as equal without comparing their values, so a change
    // to one must set them apart.
    EXPECT_EQ(copy.Version(), block.Version()) << "a copy holds the same values";
    copy.SetFloat("_GlowFade", 0.75f);
    EXPECT_NE(copy.Version(), block.Version());

    EXPECT_EQ(copy.GetFloat("_GlowFade"), 0.75f);
    EXPECT_EQ(copy.GetInt("_CutCount"), 3);
    EXPECT_EQ(block.GetFloat("_GlowFade"), 0.25f) << "the copy's change stays in the copy";

    copy.Clear();
    EXPECT_TRUE(copy.IsEmpty());
    // Get falls back to zero for a missing name, whereas Find returns an empty optional.
    EXPECT_EQ(copy.GetFloat("_GlowFade"), 0.0f);
}

}  // namespace
}  // namespace engine
