/*
 * Checks how a rigidbody without a collider moves, first against hand-worked numbers and then
 * against Box2D itself. The comparison plays one script twice, with the world's caches on and off,
 * and records position, rotation and both velocities after each frame. The two records must agree
 * exactly, so a change in the order of the float operations on one side can already fail it.
 * Scripts touch the body only between frames and depend on nothing but the frame number, which
 * keeps the two runs alike.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

// A rigidbody with no collider: the physics moves it itself while the world's caches are on,
// and Box2D moves it as an island of its own while they are off.
struct Shapeless {
    // The caches are switched before the object exists, so the body is under the chosen regime
    // from its first step.
    explicit Shapeless(bool caches) {
        scene.world.SetCachesEnabled(caches);
        object = &scene.Object("piece", {0.0f, 0.0f});
        body = object->AddComponent<Rigidbody>();
    }
    PhysicsScene scene;
    // Both pointers refer to things the scene owns and are valid only as long as it lives.
    SceneObject* object = nullptr;
    Rigidbody* body = nullptr;
};

TEST(ShapelessBody, ATorqueTurnsItAsADiscOfUnitRadius) {
    Shapeless piece(true);
    piece.scene.physics.SetGravity({0.0f, 0.0f});
    piece.body->SetMass(2.0f);
    // Inertia ½·m·r² = 1 kg·m²: 5 N·m over one 0.02 s step adds 0.1 rad/s.
    piece.body->AddTorque(5.0f, ForceMode::Force);
    piece.scene.world.Frame();
    EXPECT_NEAR(piece.body->AngularVelocity(), 0.1f * MathUtil::Rad2Deg, 1e-3f);
    piece.scene.world.RunFrames(49);
    // The torque acted in the first step only, so the speed stays at 0.1 rad/s and 50 steps turn
    // the piece by 0.1 rad, about 5.7 degrees.
    EXPECT_NEAR(piece.object->GetTransform().Rotation(), 0.1f * MathUtil::Rad2Deg, 1e-2f);

    piece.body->SetFreezeRotation(true);
    piece.body->AddTorque(5.0f, ForceMode::Impulse);
    piece.scene.world.RunFrames(5);
    // Freezing must do two things: stop the spin the piece already had and ignore the impulse that
    // comes after it.
    EXPECT_FLOAT_EQ(piece.body->AngularVelocity(), 0.0f);
}

struct MotionCase {
    std::string name;
    // Called before every frame with the frame's number.
    std::function<void(Shapeless&, int)> script;
};

// GoogleTest finds this overload by its name and prints the case's name with it when a test fails.
void PrintTo(const MotionCase& motion, std::ostream* out) { *out << motion.name; }

struct Sample {
    Vector3 position;
    float rotation;
    Vector2 velocity;
    float angularVelocity;
    // Compares the floats exactly, with no tolerance; a NaN in either record therefore counts as a
    // difference.
    bool operator==(const Sample&) const = default;
};

// Builds a new piece for each call, so nothing carries over between the two runs. Sample i is the
// state after frame i, with the script's change for that frame already stepped.
std::vector<Sample> Trace(bool caches, const MotionCase& motion) {
    Shapeless piece(caches);
    std::vector<Sample> samples;
    for (int frame = 0; frame < 120; ++frame) {
        motion.script(piece, frame);
        piece.scene.world.Frame();
        const Transform& transform = piece.object->GetTransform();
        samples.push_back({transform.Position(), transform.Rotation(), piece.body->Velocity(), piece.body->AngularVelocity()});
    }
    return samples;
}

class ShapelessMotion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(ShapelessMotion, MovesAsBox2DWouldMoveItStepForStep) {
    const std::vector<Sample> own = Trace(true, GetParam());
    const std::vector<Sample> box2d = Trace(false, GetParam());
    // Guards the indexing below, which uses one size for both records.
    ASSERT_EQ(own.size(), box2d.size());
    for (std::size_t frame = 0; frame < own.size(); ++frame) {
        // Stops at the first frame that differs, since the later ones would only repeat the
        // consequence.
        ASSERT_EQ(own[frame], box2d[frame]) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapelessMotion,
    ::testing::Values(
        MotionCase{"ThrownAndSpunUnderScaledGravity",
                   [](Shapeless& p, int frame) {
                       if (frame == 0) {
                           p.body->SetGravityScale(1.2f);
                           p.body->AddForce({0.7f, 3.1f}, ForceMode::Impulse);
                           p.body->AddTorque(-37.0f, ForceMode::Force);
                       }
                   }},
        MotionCase{"PushedEveryStepAndTurnedByImpulses",
                   [](Shapeless& p, int frame) {
                       p.body->AddForce({1.5f, 12.0f});
                       if (frame % 30 == 0) {
                           p.body->AddTorque(0.3f, ForceMode::Impulse);
                       }
                   }},
        MotionCase{"FasterThanTheStepCapsAllow",
                   [](Shapeless& p, int frame) {
                       if (frame == 0) {
                           // In a step of 0.02 s this asks for a move of about 8.2 units and, with
                           // the spin below, a turn of 400 degrees, so both limits come into play.
                           p.body->SetVelocity({400.0f, -90.0f});
                           p.body->SetAngularVelocity(20000.0f);
                       }
                   }},
        MotionCase{"DriftingSlowlyFallsAsleepThenWakesToAPush",
                   [](Shapeless& p, int frame) {
                       if (frame == 0) {
                           p.body->SetGravityScale(0.0f);
                           // Slower than Box2D's sleep tolerance and free of gravity, so the body
                           // can doze off well before frame 80.
                           p.body->SetVelocity({0.005f, 0.0f});
                       }
                       if (frame == 80) {
                           // On a sleeping body the push must both wake it and count in the same
                           // step.
                           p.body->AddForce({2.0f, 0.0f});
                       }
                   }},
        MotionCase{"KinematicAtItsOwnVelocity",
                   [](Shapeless& p, int frame) {
                       if (frame == 0) {
                           p.body->SetBodyType(RigidbodyType::Kinematic);
                           p.body->SetVelocity({1.0f, 2.0f});
                           // Over the 2.4 s of the run this adds up to 216 degrees, taking the
                           // angle past a half turn.
                           p.body->SetAngularVelocity(90.0f);
                       }
                   }},
        MotionCase{"TakesACollider,LosesItAndIsParkedOnTheWay",
                   [](Shapeless& p, int frame) {
                       if (frame == 10) {
                           // The spin is there before the collider arrives, so it has to survive
                           // each change that follows.
                           p.body->AddTorque(4.0f, ForceMode::Force);
                       }
                       if (frame == 20) {
                           // From here to frame 50 the body has a shape; adding and disabling it
                           // makes the motion change hands in mid-flight when the caches are on.
                           p.object->AddComponent<CircleCollider>()->SetRadius(0.3f);
                       }
                       if (frame == 50) {
                           p.object->GetComponent<CircleCollider>()->SetEnabled(false);
                       }
                       if (frame == 70 || frame == 80) {
                           // One condition serves both ends: the object goes inactive at 70 and
                           // active again at 80. The simulated flag below works alike at 90 and
                           // 100.
                           p.object->SetActive(frame == 80);
                       }
                       if (frame == 90 || frame == 100) {
                           p.body->SetSimulated(frame == 100);
                       }
                   }},
        MotionCase{"MovedByItsTransformBetweenSteps",
                   [](Shapeless& p, int frame) {
                       if (frame % 25 == 0) {
                           // The velocity gained by falling is not reset, so each return to y = 3
                           // starts faster than the last.
                           p.object->GetTransform().SetPositionAndRotation({0.0f, 3.0f, 0.0f}, 30.0f);
                       }
                   }}),
    [](const ::testing::TestParamInfo<MotionCase>& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in a test name, and one of the
        // cases has a comma.
        std::erase(name, ',');
        return name;
    });

}  // namespace
}  // namespace engine
