/*
 * Checks that SpriteCache shares one texture between sprites of the same file and reports a file
 * it cannot find.
 */
#include "engine/render/SpriteCache.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(SpriteCache, LoadsEachFileOnceAndSharesItsTexture) {
    SpriteCache cache(std::string(SLASHFALL_SOURCE_DIR) + "/tests/engine/render/fixtures");
    const auto disc = cache.Load("disc.svg");
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(cache.Load("disc.svg"), disc);
    EXPECT_FLOAT_EQ(disc->Size().x, 1.0f);

    // Another pixels-per-unit value makes a new sprite on the same texture: 100 pixels are 1 unit
    // at the default 100 per unit and 2 units at 50.
    const auto large = cache.Load("disc.svg", 50.0f);
    ASSERT_NE(large, nullptr);
    EXPECT_FLOAT_EQ(large->Size().x, 2.0f);
    EXPECT_EQ(large->TexturePtr(), disc->TexturePtr());
}

TEST(SpriteCache, MissingFileIsNoneWithAnError) {
    LogCapture log;
    SpriteCache cache(std::string(SLASHFALL_SOURCE_DIR) + "/tests/engine/render/fixtures");
    EXPECT_EQ(cache.Load("no_such.svg"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no_such.svg"));
}

}  // namespace
}  // namespace engine
