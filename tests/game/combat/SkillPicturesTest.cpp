#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "game/combat/PerkManager.h"
#include "game/combat/SkillManager.h"
#include "game/combat/Swipe.h"
#include "tests/game/combat/ScreenPicture.h"
#include "tests/game/swipe/SwipeFixture.h"

namespace {

using game::SkillType;

struct PictureCase {
    const char* name;
    SkillType type;
    double realSeconds;  // how far into the skill the picture is taken
};

class SkillPicture : public testing::TestWithParam<PictureCase> {};

// Each skill fired from a full gauge over the first stage's fruit, drawn mid-effect and written
// to the build folder as skill-<name>.png: the dimming over the field, and the clock, the icy
// tint, the kunai in flight or the black hole with the fruit drawn in.
TEST_P(SkillPicture, IsDrawnMidEffect) {
    engine::Random::Seed(5);
    SwipeFixture f;
    ScreenPicture screen(f.game.world);
    const float xs[] = {-1.6f, -0.5f, 0.6f, 1.7f};
    for (std::size_t i = 0; i < 4; ++i) {
        game::Enemy& fruit = f.Place(i, {xs[i], 1.5f + 0.6f * static_cast<float>(i % 2)});
        fruit.fallSpeed = fruit.baseFallSpeed;
    }
    f.Frames(2);
    auto record = std::make_shared<game::SkillData>();
    record->skillType = GetParam().type;
    game::SkillManager::instance->currentSkilldata = record;
    game::Swipe& swipe = *game::PerkManager::instance->swipe;
    swipe.currentSkillGage = swipe.maxSkillGage;
    game::SkillManager::instance->OnSkill();
    f.game.world.RunForRealSeconds(GetParam().realSeconds);
    EXPECT_EQ(swipe.currentSkillGage, 0.0f) << "fired";
    ASSERT_TRUE(screen.Save(std::string("skill-") + GetParam().name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(ActiveSkills, SkillPicture,
                         testing::Values(PictureCase{"TimeReversal", SkillType::TimeReversal, 1.0},
                                         PictureCase{"AbsoluteFrostZone", SkillType::AbsoluteFrostZone, 0.5},
                                         PictureCase{"KunaiBarrage", SkillType::KunaiBarrage, 0.2},
                                         PictureCase{"BlackHole", SkillType::BlackHole, 0.25}),
                         [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}  // namespace
