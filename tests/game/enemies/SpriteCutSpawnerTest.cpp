/*
 * These tests check how a sprite is split along blade lines into pooled pieces. The fixture builds
 * a small world with a pool, a spawner and one moved and turned object; Cut records lines in that
 * object's local space, and Spawn hands them all to the spawner. No pixels are looked at: each
 * piece carries its cuts as half-planes in its renderer properties, and the tests rebuild from
 * these which side a piece keeps. Pieces come from a pool, so the tests also check that no state
 * is carried over from one life to the next.
 */
#include "game/combat/SpriteCutSpawner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/HalfPlane.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/ObjectPool.h"

namespace {

using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;
using game::SpriteCutSpawner;

// The spawner just needs some sprite to pass on; what it shows does not matter to the checks.
constexpr const char* kBox =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='100' height='100' fill='#fff'/></svg>";

// A pool of pieces, a spawner and one enemy-like object with a sprite under a holder.
class SpriteCutSpawnerTest : public testing::Test {
protected:
    SpriteCutSpawnerTest() {
        world.RegisterTemplate("SpriteCutPiece", [](SceneObject& root) {
            root.AddComponent<SpriteRenderer>();
            root.AddComponent<engine::Rigidbody>();
        });
        SceneObject& poolObject = world.CreateObject("ObjectPool");
        // The pool object stays inactive while its list is filled, so the list is complete when
        // the pool starts on activation.
        poolObject.SetActive(false);
        game::Pool pieces;
        pieces.poolName = "SpriteCutPiece";
        pieces.poolObject = "SpriteCutPiece";
        // Eight is the most one spawn can use, 2 to the power of 3.
        pieces.poolCount = 8;
        poolObject.AddComponent<game::ObjectPool>()->poolList = {pieces};
        poolObject.SetActive(true);

        spawner = world.CreateObject("SpriteCutSpawner").AddComponent<SpriteCutSpawner>();
        spawner->multiCutMat = std::make_shared<engine::Material>("SpriteCut", engine::MaterialPreset::SpriteCut);

        holder = &world.CreateObject("Enemies");
        enemy = &world.CreateObject("Apple", holder);
        // Away from the origin and turned, so that mixing up world and local space changes the
        // result. With no offset or rotation both would be the same.
        enemy->GetTransform().SetPosition({1.5f, -2.0f, 0.0f});
        enemy->GetTransform().SetRotation(35.0f);
        look = enemy->AddComponent<SpriteRenderer>();
        look->sprite = engine::Sprite::FromSvgText(kBox);
        look->sortingOrder = 10;
    }

    // Records a blade line given in world space the way the swipe does: point and direction in
    // the enemy's local space.
    void Cut(Vector2 worldPoint, Vector2 worldDir) {
        // The point is affected by the enemy's position and rotation, the direction not by its
        // position. Both lists grow together, because the spawner pairs them by index.
        const engine::Transform& placement = enemy->GetTransform();
        points.push_back(placement.InverseTransformPoint(worldPoint).XY());
        dirs.push_back(placement.InverseTransformDirection(worldDir).XY().Normalized());
    }

    // Passes everything recorded so far, so a test that wants a fresh set of cuts has to clear
    // both lists first.
    void Spawn() { spawner->SpawnMultiCut(look->sprite, points, dirs, &enemy->GetTransform()); }

    std::vector<SpriteRenderer*> Pieces() const {
        std::vector<SpriteRenderer*> found;
        // Goes by number, so the result is in index order, which matters because the index decides
        // the sides a piece keeps. Pieces that are not active in the scene are left out.
        for (int i = 0; i < 8; ++i) {
            if (SceneObject* piece = holder->FindDescendant("Cut_" + std::to_string(i))) {
                if (piece->IsActiveInScene()) {
                    found.push_back(piece->GetComponent<SpriteRenderer>());
                }
            }
        }
        return found;
    }

    // The half-planes a piece keeps, in its own local space.
    static std::vector<engine::HalfPlane> Kept(const SpriteRenderer& piece) {
        std::vector<engine::HalfPlane> kept;
        // A renderer without a cut count reads as 0 and yields no half-planes, so Keeps would
        // accept every point.
        const int count = static_cast<int>(piece.PropertyFloat("_CutCount", 0));
        for (int k = 0; k < count; ++k) {
            kept.push_back({piece.PropertyVector("_CutPoint" + std::to_string(k), {}).XY(),
                            piece.PropertyVector("_CutDir" + std::to_string(k), {}).XY()});
        }
        return kept;
    }

    // A piece covers the overlap of its half-planes, so one plane that excludes the point is
    // enough to reject it. The point is first brought into the piece's local space, where the
    // planes are stored.
    static bool Keeps(const SpriteRenderer& piece, Vector2 worldPoint) {
        const Vector2 local = piece.GetTransform().InverseTransformPoint(worldPoint).XY();
        for (const engine::HalfPlane& plane : Kept(piece)) {
            if (!plane.Contains(local)) {
                return false;
            }
        }
        return true;
    }

    engine::World world;
    // Has to be declared after world, since members are initialised in order and this one
    // registers the physics system with it.
    engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();
    SpriteCutSpawner* spawner = nullptr;
    SceneObject* holder = nullptr;
    SceneObject* enemy = nullptr;
    SpriteRenderer* look = nullptr;
    std::vector<Vector2> points;
    std::vector<Vector2> dirs;
};

TEST_F(SpriteCutSpawnerTest, CutsGiveTwoFourOrEightPiecesThatDifferOnlyInTheFirstThreeSides) {
    // The number of pieces doubles with each of the first three cuts and then stays at 8, while
    // the planes per piece grow up to 8. Nine cuts thus give 8 pieces with 8 planes each, and the
    // ninth is dropped.
    struct Case {
        int cuts;
        int pieces;
        int cutCount;
    };
    for (const Case c : {Case{1, 2, 1}, Case{2, 4, 2}, Case{3, 8, 3}, Case{9, 8, 8}}) {
        SCOPED_TRACE(c.cuts);
        points.clear();
        dirs.clear();
        for (int k = 0; k < c.cuts; ++k) {
            // The blades are 20 degrees apart, so no two directions are alike; the factor
            // 0.0174533 turns degrees into radians.
            const float angle = 20.0f * static_cast<float>(k);
            Cut({1.5f, -2.0f + 0.05f * k}, {std::cos(angle * 0.0174533f), std::sin(angle * 0.0174533f)});
        }
        Spawn();
        const std::vector<SpriteRenderer*> pieces = Pieces();
        ASSERT_EQ(static_cast<int>(pieces.size()), c.pieces);
        const std::vector<engine::HalfPlane> first = Kept(*pieces[0]);
        ASSERT_EQ(static_cast<int>(first.size()), c.cutCount);
        for (int i = 0; i < c.pieces; ++i) {
            const std::vector<engine::HalfPlane> kept = Kept(*pieces[i]);
            EXPECT_EQ(pieces[i]->sortingOrder, 11);
            for (int k = 0; k < c.cutCount; ++k) {
                // Bit k of the piece's index flips cut k. Piece 5 is binary 101, so cuts 0 and 2
                // are reversed and cut 1 is not. From the fourth cut on all pieces keep the same
                // side as piece 0.
                const float sign = k < 3 && (i & (1 << k)) != 0 ? -1.0f : 1.0f;
                EXPECT_EQ(kept[k].direction, first[k].direction * sign) << "piece " << i << " cut " << k;
                EXPECT_EQ(kept[k].point, first[k].point);
            }
            for (int k = c.cutCount; k < 8; ++k) {
                // The fallback (1, 1) is not zero, so the check passes only if the slot was really
                // written as zero. A reused piece could otherwise keep a cut from an earlier case.
                EXPECT_EQ(pieces[i]->PropertyVector("_CutDir" + std::to_string(k), {1, 1}), engine::Vector4{});
            }
            EXPECT_GE(pieces[i]->GetComponent<engine::Rigidbody>()->Velocity().y, 0.0f);
        }
        // Handed back by hand because the later cases need all eight pieces free.
        for (SpriteRenderer* piece : pieces) {
            game::ObjectPool::ReturnToPool("SpriteCutPiece", piece->GetObject());
        }
    }
}

TEST_F(SpriteCutSpawnerTest, PiecesOfAMovedAndTurnedEnemyPartAlongTheBladeLine) {
    // A blade running up and to the right through a point off the enemy's centre.
    const Vector2 through{1.7f, -1.9f};
    const Vector2 along = Vector2{1.0f, 0.6f}.Normalized();
    // The blade direction turned a quarter to the left, so adding it steps to the left side of the
    // line and subtracting it to the right.
    const Vector2 across{-along.y, along.x};
    Cut(through, along);
    Spawn();
    const std::vector<SpriteRenderer*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    for (SpriteRenderer* piece : pieces) {
        EXPECT_EQ(piece->GetTransform().Position(), enemy->GetTransform().Position());
        EXPECT_NEAR(piece->GetTransform().Rotation(), 35.0f, 1e-3f);
    }
    for (float t : {-0.4f, 0.0f, 0.3f}) {
        const Vector2 onLeft = through + along * t + across * 0.05f;
        const Vector2 onRight = through + along * t - across * 0.05f;
        // Taken together, the three checks say that each side belongs to exactly one piece and
        // that the two sides belong to different pieces. They hold at several places along the
        // blade, so the cut follows the whole line and not just its point.
        EXPECT_NE(Keeps(*pieces[0], onLeft), Keeps(*pieces[1], onLeft)) << t;
        EXPECT_NE(Keeps(*pieces[0], onRight), Keeps(*pieces[1], onRight)) << t;
        EXPECT_NE(Keeps(*pieces[0], onLeft), Keeps(*pieces[0], onRight)) << t;
    }
}

TEST_F(SpriteCutSpawnerTest, PiecesGlowFadeAndAllGoBackToThePool) {
    Cut({1.5f, -2.0f}, {1, 0});
    Cut({1.5f, -2.0f}, {0, 1});
    Spawn();
    std::vector<SpriteRenderer*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 4u);
    // The three waits reach 0.25, 0.75 and 2.85 s: the glow about half gone, then the pieces
    // fading but all still out, then every piece returned.
    world.RunForRealSeconds(0.25);
    const float glow = pieces[0]->PropertyFloat("_GlowFade", -1);
    EXPECT_GT(glow, 0.3f);
    EXPECT_LT(glow, 0.7f);
    world.RunForRealSeconds(0.5);
    EXPECT_LT(pieces[0]->color.a, 1.0f);
    EXPECT_EQ(Pieces().size(), 4u);
    world.RunForRealSeconds(2.1);
    EXPECT_TRUE(Pieces().empty());
    for (SpriteRenderer* piece : pieces) {
        // A returned piece sits under the pool's own object again. It is deactivated and not
        // destroyed, so the old pointers can still be used.
        EXPECT_EQ(piece->GetObject().Parent()->Name(), "SpriteCutPiece");
    }

    // The next life starts opaque, without glow and without the last life's motion.
    pieces[0]->GetComponent<engine::Rigidbody>()->SetVelocity({0, -30});
    points = {points[0]};
    // Normalising a zero vector must not produce NaN. The cut still counts, so two pieces appear.
    dirs = {Vector2{}};
    Spawn();
    pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    for (SpriteRenderer* piece : pieces) {
        EXPECT_EQ(piece->color.a, 1.0f);
        EXPECT_LT(piece->PropertyFloat("_GlowFade", -1), 0.05f) << "one frame of glow at most";
        EXPECT_GE(piece->GetComponent<engine::Rigidbody>()->Velocity().y, 0.0f);
        EXPECT_EQ(piece->PropertyVector("_CutDir0", {1, 1}), engine::Vector4{}) << "a zero direction stays zero";
    }
}

TEST_F(SpriteCutSpawnerTest, MissingInputsAreLoggedAndSpawnNothing) {
    engine::LogCapture log;
    spawner->SpawnMultiCut(look->sprite, points, dirs, nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[SpriteCutSpawner] parent == null"));

    Spawn();
    // The one error is from the call without a parent; empty lists are an ordinary case and add
    // none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "no cuts: silent";

    Cut({1.5f, -2.0f}, {1, 0});
    // One point against two directions: the lists no longer pair up, and nothing may be spawned
    // from the part that does.
    dirs.push_back({0, 1});
    Spawn();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[SpriteCutSpawner] cutPoints.Count(1) != cutDirs.Count(2)"));
    // Makes the lists match again, so the next call gets as far as the missing sprite.
    dirs.pop_back();

    look->sprite = nullptr;
    Spawn();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[SpriteCutSpawner] sprite가 null입니다. baseSR.sprite도 없습니다."));

    // The sprite is still missing at this point, so the material's message has to appear even with
    // both absent.
    spawner->multiCutMat = nullptr;
    Spawn();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[SpriteCutSpawner] multiCutMat이 지정되지 않았습니다."));
    EXPECT_TRUE(Pieces().empty());
}

TEST_F(SpriteCutSpawnerTest, TheFirstSpawnerIsTheScenesAndALaterOneRemovesItself) {
    ASSERT_EQ(SpriteCutSpawner::instance.Get(), spawner);
    // A handle turns false once its object is destroyed, so it can be tested after the frame in
    // which a plain reference would dangle.
    const engine::Handle<SceneObject> second = &world.CreateObject("SpriteCutSpawner");
    second->AddComponent<SpriteCutSpawner>();
    world.RunFrames(1);
    EXPECT_FALSE(second) << "a second spawner stays in the scene";
    EXPECT_EQ(SpriteCutSpawner::instance.Get(), spawner);
}

}  // namespace
