/*
 * Checks an avatar's dashes, facing, poses, afterimages and dagger launches in a small world built
 * in code. The fixture sets up layers, templates, pools and perk manager before it activates the
 * avatar that uses them. A typical test lays obstacles with Block, starts a dash with
 * PositionTeleport, runs frames, and then reads the position, the last trigger, the sprites or the
 * clones out in the scene. A slide along the top outlasts the dash that led to it, so Dashing
 * tells when the dash is over and RunUntilStill when the slide is too. Expected times follow from
 * 30 units a second and frames of 1/60 s.
 */
#include "game/combat/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Animator.h"
#include "game/combat/Ghost.h"
#include "game/combat/GhostPrefab.h"
#include "game/combat/KeepUpright.h"
#include "game/combat/PerkManager.h"
#include "game/services/GhostSkin.h"
#include "game/services/ObjectPool.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::Animator;
using game::Player;

// Both the idle sprite and the attack pose are drawn from this one square, so the tests tell them
// apart by pointer and not by picture.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";

/// An avatar at the origin in a world with walls, ground and top on their own layers, pools for
/// daggers and ghosts, a perk manager and the chosen ghost skin.
class AvatarScene : public testing::Test {
protected:
    AvatarScene() {
        // Add gives a layer's index, while the avatar's layer fields take masks, hence MaskOf
        // around each one. Block goes the other way, from mask back to index.
        engine::Layers& layers = physics.GetLayers();
        wall = engine::Layers::MaskOf(layers.Add("Wall"));
        ground = engine::Layers::MaskOf(layers.Add("Ground"));
        top = engine::Layers::MaskOf(layers.Add("Top"));

        // The template is bare: it puts nothing on a dagger that could move it or send it back, so
        // the daggers of successive launches add up in the counts.
        world.RegisterTemplate("Dagger", [](SceneObject&) {});
        world.RegisterTemplate("SkillGhost", [](SceneObject& root) { root.AddComponent<engine::SpriteRenderer>(); });
        world.RegisterTemplate("Ghost", [](SceneObject& root) {
            root.AddComponent<engine::SpriteRenderer>();
            root.AddComponent<game::GhostPrefab>();
        });
        SceneObject& pools = world.CreateObject("ObjectPool");
        // The pool is kept inactive while its list is filled, so that by the time it is activated
        // all three records are there and the templates they name are registered.
        pools.SetActive(false);
        auto* pool = pools.AddComponent<game::ObjectPool>();
        for (const char* tag : {"Dagger", "Ghost", "SkillGhost"}) {
            game::Pool record;
            record.poolName = tag;
            record.poolObject = tag;
            // Two is fewer than the tests take out: six daggers are out at once in one of them, so
            // the count is a starting stock and not a limit.
            record.poolCount = 2;
            pool->poolList.push_back(record);
        }
        pools.SetActive(true);
        perks = world.CreateObject("PerkManager").AddComponent<game::PerkManager>();
        world.CreateObject("GhostSkin").AddComponent<game::GhostSkin>()->currentSkinMaterial = skin;

        SceneObject& avatar = world.CreateObject("Player");
        // The avatar too stays inactive until its sprite, poses, layers and ghost are set, so no
        // component is activated half wired.
        avatar.SetActive(false);
        // A scale other than 1 lets the facing tests see that a turn flips the sign of x and keeps
        // its size.
        avatar.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
        avatar.AddComponent<engine::SpriteRenderer>()->sprite = idle;
        animator = avatar.AddComponent<Animator>();
        animator->poses = {{Player::HashAttack, attackPose, 0.25f}};
        ghost = avatar.AddComponent<game::Ghost>();
        ghost->ghostDelay = 0.05f;
        ghost->gostName = "Ghost";
        player = avatar.AddComponent<Player>();
        player->wallLayer = wall;
        player->groundLayer = ground;
        player->topLayer = top;
        player->ghost = ghost;
        avatar.SetActive(true);
    }

    // Puts a box of the given full size around a centre, so {4.5, 0} with a width of 1 has its
    // left face at x = 4. The mask must hold exactly one bit: countr_zero turns it back into the
    // layer's index, as 8 becomes 3, and an empty mask would give no valid index.
    void Block(const char* name, engine::LayerMask layer, engine::Vector2 center, engine::Vector2 size) {
        SceneObject& object = world.CreateObject(name);
        object.SetLayer(std::countr_zero(layer));
        object.GetTransform().SetPosition(center);
        object.AddComponent<engine::BoxCollider>()->SetSize(size);
    }

    Vector3 Position() const { return player->GetTransform().Position(); }
    bool Dashing() const { return player->moveCo.IsRunning(); }
    // Runs frames until the position has been exactly the same for three in a row; one frame of
    // movement starts the count again. The three still frames are part of the time that passes,
    // which a test that measures time has to add. There is no frame limit, so movement that never
    // ends would hang the test.
    void RunUntilStill() {
        Vector3 last = Position();
        for (int still = 0; still < 3;) {
            world.Frame();
            still = Position() == last ? still + 1 : 0;
            last = Position();
        }
    }
    // Collects the clones of a template that are active in the scene, searching whole trees
    // because a clone may sit under a parent. Clones waiting inactive in a pool are left out.
    std::vector<SceneObject*> Out(const std::string& name) const {
        std::vector<SceneObject*> found;
        for (const auto& root : world.Roots()) {
            root->ForEachInTree([&](SceneObject& object) {
                if (object.Name() == name + "(Clone)" && object.IsActiveInScene()) {
                    found.push_back(&object);
                }
            });
        }
        return found;
    }

    // The members are initialised in this order, before the constructor's body runs: the world has
    // to come first because the physics reference is taken from it, and the sprites, skin and log
    // capture are ready when the body builds the scene.
    engine::World world;
    engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();
    engine::LayerMask wall = 0;
    engine::LayerMask ground = 0;
    engine::LayerMask top = 0;
    std::shared_ptr<const engine::Sprite> idle = engine::Sprite::FromSvgText(kSquare);
    std::shared_ptr<const engine::Sprite> attackPose = engine::Sprite::FromSvgText(kSquare);
    std::shared_ptr<engine::Material> skin = std::make_shared<engine::Material>("Skin", engine::MaterialPreset::SkinTint);
    game::PerkManager* perks = nullptr;
    Animator* animator = nullptr;
    game::Ghost* ghost = nullptr;
    Player* player = nullptr;
    engine::LogCapture log;
};

struct DashCase {
    const char* name;
    // The x of the obstacle's near face, not of its centre.
    float wallX;
    /// The layer of the obstacle in the way, none for open space.
    const char* layer;
    // Half a unit short of wallX, but never behind the start; with nothing in the way, the full
    // reach of 10.
    float expectedEnd;
    // Null means that no line is looked for, not that none may be logged.
    const char* logLine;
    bool wallPose;
};

class DashStops : public AvatarScene, public testing::WithParamInterface<DashCase> {};

TEST_P(DashStops, HaltsHalfAUnitShortOfWhatItMeets) {
    const DashCase& c = GetParam();
    if (c.layer != nullptr) {
        // The centre lies half the box's width beyond wallX, which puts the near face on it. A
        // height of 20 makes sure a dash along y = 0 meets the box.
        Block("Obstacle", engine::Layers::MaskOf(physics.GetLayers().NameToLayer(c.layer)), {c.wallX + 0.5f, 0.0f}, {1.0f, 20.0f});
    }
    player->PositionTeleport({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(Position(), Vector3(0, 0, 0)) << "placed at the start first";
    RunUntilStill();
    EXPECT_NEAR(Position().x, c.expectedEnd, 1e-4f);
    EXPECT_FLOAT_EQ(Position().y, 0.0f);
    EXPECT_FALSE(Dashing());
    EXPECT_EQ(animator->LastTrigger(), c.wallPose ? Player::HashWall : Player::HashAttack);
    if (c.logLine != nullptr) {
        EXPECT_TRUE(log.Has(engine::LogLevel::Info, c.logLine));
    }
}

// A wall at 4 stops the dash at 4 - 0.5 = 3.5. A wall at 0.3 is nearer than the half unit, and the
// avatar stays at 0 instead of backing off to -0.2, yet it still takes the wall pose. Ground stops
// a dash by the same rule but leaves the attack trigger as the last one.
INSTANTIATE_TEST_SUITE_P(
    Avatar, DashStops,
    testing::Values(DashCase{"WallFourUnitsAway", 4.0f, "Wall", 3.5f, "벽 충돌", true},
                    DashCase{"OpenSpace", 0.0f, nullptr, 10.0f, nullptr, false},
                    DashCase{"WallTooClose", 0.3f, "Wall", 0.0f, "벽 충돌", true},
                    DashCase{"Ground", 2.0f, "Ground", 1.5f, "땅 충돌", false}),
    [](const testing::TestParamInfo<DashCase>& info) { return info.param.name; });

// The wall's face at 4 leaves 3.5 units to go, which take 3.5 / 30 = 0.117 s of game time whatever
// the scale. A dash that ignored the scale would show half of that on this clock, 0.058 s, well
// outside the tolerance of one frame.
TEST_F(AvatarScene, DashRunsAtMoveSpeedOfScaledTime) {
    Block("Wall", wall, {4.5f, 0.0f}, {1.0f, 20.0f});
    engine::Time::SetTimeScale(0.5f);
    const double start = engine::Time::NowPrecise();
    player->PositionTeleport({0, 0, 0}, {1, 0, 0});
    world.RunUntil([&] { return !Dashing(); });
    EXPECT_NEAR(engine::Time::NowPrecise() - start, 3.5 / 30.0, 1.0 / 60.0);
    // The scale is set through a static call and not on this world, so it is put back by hand. The
    // check above is an EXPECT, so this line is reached even when it fails.
    engine::Time::SetTimeScale(1.0f);
}

// The top's lower face is at 4.5, so the dash ends at y = 4, and the slide then runs along that
// height to half a unit short of a wall's face at 4 or -4.
TEST_F(AvatarScene, ADashIntoTheTopSlidesToTheNextWallOnItsSide) {
    Block("Top", top, {0.0f, 5.0f}, {40.0f, 1.0f});
    Block("WallRight", wall, {4.5f, 0.0f}, {1.0f, 20.0f});
    Block("WallLeft", wall, {-4.5f, 0.0f}, {1.0f, 20.0f});

    player->PositionTeleport({0, 0, 0}, {0, 1, 0});
    world.RunUntil([&] { return !Dashing(); });
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "천장 충돌"));
    EXPECT_EQ(animator->LastTrigger(), Player::HashWall);
    EXPECT_TRUE(ghost->makeGhost) << "a dash that ends in a slide leaves the afterimages on";
    const double slideStart = engine::Time::NowPrecise();
    RunUntilStill();
    EXPECT_NEAR(Position().x, 3.5f, 1e-4f) << "straight up slides to the right";
    EXPECT_NEAR(Position().y, 4.0f, 1e-4f);
    // Sliding 3.5 units takes 3.5 / 30 s, and RunUntilStill adds its three still frames.
    EXPECT_NEAR(engine::Time::NowPrecise() - slideStart, 3.5 / 30.0 + 3.0 / 60.0, 1.5 / 60.0);

    // Only the sign of x picks the side here: the slight lean to the left is enough to send the
    // slide left instead of right.
    player->PositionTeleport({0, 0, 0}, {-0.2f, 1, 0});
    RunUntilStill();
    EXPECT_NEAR(Position().x, -3.5f, 0.05f) << "heading left slides to the left";
}

TEST_F(AvatarScene, ANewDashCutsTheRunningOneShortButNotASlide) {
    player->PositionTeleport({0, 0, 0}, {1, 0, 0});
    world.RunFrames(3);
    // The second point gives the direction and not the end: it is one unit below the start, but
    // the dash covers its full 10 units, from -2 to -12. An x of 0 at the end shows that the first
    // dash moved the avatar no further.
    player->PositionTeleport({0, -2, 0}, {0, -3, 0});
    RunUntilStill();
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Position().y, -12.0f, 1e-4f);

    Block("Top", top, {0.0f, 5.0f}, {40.0f, 1.0f});
    Block("WallRight", wall, {4.5f, 0.0f}, {1.0f, 20.0f});
    player->PositionTeleport({0, 0, 0}, {0, 1, 0});
    world.RunUntil([&] { return !Dashing(); });
    // A short dash onto a floor below ends well before the slide does.
    Block("Floor", ground, {3.0f, 2.5f}, {1.0f, 1.0f});
    // The floor's upper face is at 3, so this dash alone would end at y = 3.5 after half a unit,
    // about one frame. The slide needs about seven frames for its 3.5 units, so it has the last
    // word on the position.
    player->PositionTeleport({3.0f, 4.0f, 0}, {3.0f, 0.0f, 0});
    RunUntilStill();
    EXPECT_NEAR(Position().x, 3.5f, 1e-4f) << "the slide runs on and ends where it was going";
    EXPECT_NEAR(Position().y, 4.0f, 1e-4f);
}

// Heading right makes x negative and heading left makes it positive. The vertical dash comes after
// the one to the right, so that a kept facing differs from the starting one. No frame is run in
// between: the facing is set within the call.
TEST_F(AvatarScene, FacesItsWayAndKeepsTheLastFacingWhenVertical) {
    player->PositionTeleport({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(player->GetTransform().LocalScale(), Vector3(-0.8f, 0.8f, 1.0f));
    player->PositionTeleport({0, 0, 0}, {0, 1, 0});
    EXPECT_EQ(player->GetTransform().LocalScale(), Vector3(-0.8f, 0.8f, 1.0f));
    player->PositionTeleport({0, 0, 0}, {-1, 0, 0});
    EXPECT_EQ(player->GetTransform().LocalScale(), Vector3(0.8f, 0.8f, 1.0f));
}

TEST_F(AvatarScene, AttackPoseShowsForItsTimeThenTheIdleSpriteReturns) {
    const auto* look = player->GetComponent<engine::SpriteRenderer>();
    player->PositionTeleport({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(look->sprite, attackPose);
    // Ten frames are 0.17 s, inside the pose's 0.25 s; twenty are 0.33 s, past it.
    world.RunFrames(10);
    EXPECT_EQ(look->sprite, attackPose);
    world.RunFrames(10);
    EXPECT_EQ(look->sprite, idle);
}

TEST_F(AvatarScene, AfterimagesFollowADashInTheChosenSkinWithTheAvatarsLook) {
    // With its face at 8 the wall ends the dash at 7.5, after 0.25 s. At one afterimage every 0.05
    // s that leaves room for more than the three asked for below.
    Block("Wall", wall, {8.5f, 0.0f}, {1.0f, 20.0f});
    world.Frame();
    player->PositionTeleport({0, 0, 0}, {1, 0, 0});
    world.RunUntil([&] { return !Dashing(); });
    const std::vector<SceneObject*> afterimages = Out("Ghost");
    ASSERT_GE(afterimages.size(), 3u);
    for (SceneObject* afterimage : afterimages) {
        const auto* look = afterimage->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(look->material, skin);
        EXPECT_EQ(look->sprite, attackPose);
        EXPECT_EQ(afterimage->GetTransform().LocalScale(), Vector3(-0.8f, 0.8f, 1.0f));
        EXPECT_GT(afterimage->GetTransform().Position().x, -0.01f);
        EXPECT_LT(afterimage->GetTransform().Position().x, 7.51f);
    }
    EXPECT_FALSE(ghost->makeGhost);
    world.RunFrames(30);
    // The count is equal only if no afterimage is added and none goes back to the pool in these 30
    // frames.
    EXPECT_EQ(Out("Ghost").size(), afterimages.size()) << "none after the dash";
}

TEST_F(AvatarScene, SkillGhostStandsHalfAUnitLeftOfItsTargetWithTheAvatarsLook) {
    SceneObject& target = world.CreateObject("Target");
    target.GetTransform().SetPosition({2, 1, 0});
    // The dash is there to give the avatar a flipped scale and the attack pose, a look the ghost
    // could not have by default.
    player->PositionTeleport({0, 0, 0}, {1, 0, 0});
    SceneObject* skillGhost = ghost->MakeSkillGhost(target.GetTransform());
    ASSERT_NE(skillGhost, nullptr);
    EXPECT_EQ(skillGhost->GetTransform().Position(), Vector3(1.5f, 1, 0));
    EXPECT_EQ(skillGhost->GetTransform().LocalScale(), Vector3(-0.8f, 0.8f, 1.0f));
    EXPECT_EQ(skillGhost->GetComponent<engine::SpriteRenderer>()->sprite, attackPose);
}

TEST_F(AvatarScene, DaggerLaunchesAreCappedByThePositionsAndFallBackToTheAvatar) {
    std::vector<engine::Handle<SceneObject>> positions;
    for (int i = 0; i < 6; ++i) {
        SceneObject& point = world.CreateObject("DaggerPos");
        point.GetTransform().SetPosition({static_cast<float>(i), 2.0f, 0.0f});
        positions.emplace_back(&point);
    }
    player->daggerPos = positions;
    player->SpawnDaggersAtAllPositions(12);
    EXPECT_EQ(Out("Dagger").size(), 6u);

    // With the first two positions empty, a request for two launches a single dagger at the
    // avatar: neither one for each empty position, nor any at the positions further on. So the
    // total goes from six to seven.
    player->daggerPos[0].Reset();
    player->daggerPos[1].Reset();
    // No dagger position lies at this point, so a dagger found here can only have been launched
    // from the avatar.
    player->GetTransform().SetPosition({-1, -1, 0});
    player->SpawnDaggersAtAllPositions(2);
    const std::vector<SceneObject*> daggers = Out("Dagger");
    ASSERT_EQ(daggers.size(), 7u);
    int atAvatar = 0;
    for (SceneObject* dagger : daggers) {
        atAvatar += dagger->GetTransform().Position() == Vector3(-1, -1, 0) ? 1 : 0;
    }
    EXPECT_EQ(atAvatar, 1);

    player->SpawnDaggersAtAllPositions(0);
    EXPECT_EQ(Out("Dagger").size(), 8u) << "a request below one still launches one at the avatar";
}

struct VolleyCase {
    const char* name;
    game::PerkFlag perks;
    bool autoSpawn;
    // The size of each volley, since the second is expected to be as large as the first; zero
    // means that no dagger ever comes.
    std::size_t firstVolley;
};

class DaggerVolleys : public AvatarScene, public testing::WithParamInterface<VolleyCase> {};

TEST_P(DaggerVolleys, ComeEveryThreeSecondsOfGameTime) {
    const VolleyCase& c = GetParam();
    std::vector<engine::Handle<SceneObject>> positions;
    // Six positions, because a launch is capped by their number and the largest volley here is
    // six.
    for (int i = 0; i < 6; ++i) {
        positions.emplace_back(&world.CreateObject("DaggerPos"));
    }
    player->daggerPos = positions;
    player->autoSpawnDaggers = c.autoSpawn;
    // A frame without the perk comes first, to show that auto spawn alone launches nothing.
    world.Frame();
    EXPECT_EQ(Out("Dagger").size(), 0u);
    perks->AddPerkFlag(c.perks);
    world.Frame();
    EXPECT_EQ(Out("Dagger").size(), c.firstVolley) << "the first volley comes on the first frame the perk is held";
    // The two runs stop on either side of the three seconds, at about 2.9 and 3.1 s after the
    // first volley, so the second volley must fall between them.
    world.RunForRealSeconds(2.9);
    EXPECT_EQ(Out("Dagger").size(), c.firstVolley);
    world.RunForRealSeconds(0.2);
    EXPECT_EQ(Out("Dagger").size(), 2 * c.firstVolley);
}

INSTANTIATE_TEST_SUITE_P(
    Avatar, DaggerVolleys,
    testing::Values(VolleyCase{"Dagger", game::PerkFlag::Dagger, true, 3},
                    VolleyCase{"DaggerAndDeathFlower", game::PerkFlag::Dagger | game::PerkFlag::DeathFlower, true, 6},
                    VolleyCase{"AutoSpawnOff", game::PerkFlag::Dagger, false, 0},
                    VolleyCase{"DeathFlowerAlone", game::PerkFlag::DeathFlower, true, 0}),
    [](const testing::TestParamInfo<VolleyCase>& info) { return info.param.name; });

TEST_F(AvatarScene, KeepUprightHoldsTheWorldRotationAtZeroUnderATurningParent) {
    SceneObject& child = player->GetObject().CreateChild("Label");
    child.AddComponent<game::KeepUpright>();
    player->GetTransform().SetRotation(40.0f);
    world.Frame();
    EXPECT_NEAR(child.GetTransform().Rotation(), 0.0f, 1e-4f);
    // The second angle shows that the child is set upright again as the parent turns on, and not
    // just once. Each turn needs a frame before the check, as the correction is made while a frame
    // runs.
    player->GetTransform().SetRotation(130.0f);
    world.Frame();
    EXPECT_NEAR(child.GetTransform().Rotation(), 0.0f, 1e-4f);
}

}  // namespace
