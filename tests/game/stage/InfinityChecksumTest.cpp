#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/AssetPaths.h"
#include "game/flow/StageManager.h"
#include "tests/game/stage/InfinityScreen.h"

namespace game {
namespace {

// Every active object's world position and rotation, bit for bit, in the order of the scene.
std::uint64_t PlacementChecksum(const engine::World& world) {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&](float value) {
        hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211ull;
    };
    for (const auto& root : world.Roots()) {
        root->ForEachInTree([&](engine::SceneObject& object) {
            if (!object.IsActiveInScene()) {
                return;
            }
            const engine::Transform& transform = object.GetTransform();
            const engine::Vector3 position = transform.Position();
            mix(position.x);
            mix(position.y);
            mix(position.z);
            mix(transform.Rotation());
        });
    }
    return hash;
}

// The checksum every 600 frames of a seeded 6,000-frame run of a full Infinity screen.
std::vector<std::uint64_t> Checksums(bool caches) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "slashfall-checksum-test";
    std::filesystem::remove_all(data);
    engine::Random::Seed(1);
    std::vector<std::uint64_t> sums;
    {
        InfinityScreen screen(engine::AssetPaths::FromEnvironment(), data, 50, InfinityScreen::Drawn::Nothing, caches);
        for (int frame = 0; frame < 6000; ++frame) {
            screen.Frame(frame);
            if ((frame + 1) % 600 == 0) {
                sums.push_back(PlacementChecksum(screen.world));
            }
        }
        // The screen is play: no card offer or game over may stop the clock with the effects
        // frozen in flight.
        EXPECT_GE(engine::Time::Now(), 100.0f) << "the game stood still";
        EXPECT_FALSE(StageManager::instance->isGameOver) << "a fruit reached the ground";
    }
    std::filesystem::remove_all(data);
    return sums;
}

// The engine keeps world placements, which bodies moved and the trigger candidates, and moves
// bodies without shapes itself; none of it may change where anything ends up.
TEST(InfinityChecksum, ThePlacementsAreTheSameWithTheCachesOnAndOff) {
    engine::Log::SetConsoleEnabled(false);
    const std::vector<std::uint64_t> cached = Checksums(true);
    const std::vector<std::uint64_t> fresh = Checksums(false);
    engine::Log::SetConsoleEnabled(true);
    ASSERT_EQ(cached.size(), 10u);
    for (std::size_t i = 0; i < cached.size(); ++i) {
        EXPECT_EQ(cached[i], fresh[i]) << "after frame " << 600 * (i + 1);
    }
}

}  // namespace
}  // namespace game
