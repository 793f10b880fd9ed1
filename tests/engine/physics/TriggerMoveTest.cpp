/*
 * Plays small scenes of triggers twice, with the world's caches on and off, and demands the same
 * written record from both. A case builds its scene, then its steps change objects before chosen
 * frames; after each frame Observe writes down what casts, contacts and transforms show. Floats
 * are written exactly, so a difference in the last bit or in the order of two contacts fails the
 * case. Scenes share nothing, but within one the contact log is filled by components and emptied
 * by Observe.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

// While no dynamic body with solid shapes is about, a step leaves the move of a trigger body at
// rest in Box2D out of Box2D until something needs it there. Whatever happens to such a body
// meanwhile must come out as with the caches off, where every move is pushed at once.

using Lines = std::vector<std::string>;

// The %a format writes a float in hexadecimal without rounding, 0.5 as 0x1p-1 for instance, so two
// different values never give the same text. The longest finite float needs 16 characters, well
// within the buffer.
std::string Exact(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

std::string Exact(Vector2 value) { return Exact(value.x) + "," + Exact(value.y); }

// Notes every trigger contact of its object.
class ContactLog : public Component {
public:
    explicit ContactLog(Lines& l) : lines(&l) {}
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    // Produces lines such as "mover.enter(zone)". A contact between two logged objects is noted
    // once from each side, in the order the callbacks come.
    void Note(const char* contact, Collider& other) { lines->push_back(GetObject().Name() + "." + contact + "(" + other.Name() + ")"); }
    // Not owned: the list must outlive the component, because exits are still noted while the
    // scene is torn down.
    Lines* lines;
};

struct Scene {
    // Before the scene: tearing the scene down still reports exits.
    Lines heard;
    PhysicsScene physics;

    // Set before anything is built, so the objects of a case live under one setting throughout.
    explicit Scene(bool caches) { physics.world.SetCachesEnabled(caches); }
    // Searches from the roots at each call, so a step can name an object without holding a pointer
    // to it. It has to find inactive objects too, as the pooling case looks up the mover to switch
    // it on again. A misspelt name throws instead of giving null.
    SceneObject& Named(const char* name) {
        for (const auto& root : physics.world.Roots()) {
            if (SceneObject* found = root->FindDescendant(name)) {
                return *found;
            }
        }
        throw std::logic_error(std::string("no object named ") + name);
    }
    // The object must have a rigidbody, since the result is dereferenced unchecked. That holds for
    // the mover, but the ground and the zone are built without one.
    Rigidbody& BodyOf(const char* name) { return *Named(name).GetComponent<Rigidbody>(); }
    // A kinematic trigger moved by its transform, as a fruit or an orb is.
    CircleCollider& Mover(const char* name, Vector2 at) {
        CircleCollider& circle = physics.Circle(name, at, 0.5f, true);
        PhysicsScene::Body(circle, RigidbodyType::Kinematic);
        circle.GetObject().AddComponent<ContactLog>(heard);
        return circle;
    }
    // A static solid ground, a static trigger zone and the mover beside them.
    void Field(Vector2 moverAt = {-3.0f, 0.0f}) {
        // The ground's top is at y = -1.5 and the zone spans x from 2.5 to 3.5. The mover has a
        // radius of 0.5, so at its default place it touches neither.
        physics.Box("ground", {0.0f, -2.0f}, {10.0f, 1.0f});
        physics.Box("zone", {3.0f, 0.0f}, {1.0f, 1.0f}, true).GetObject().AddComponent<ContactLog>(heard);
        Mover("mover", moverAt);
    }
};

// What the casts, the overlaps and the contacts see, and where every object stands. The casts and
// overlaps that push every move in come on frames 5 and 9 only, so that a move waits over the
// frames before them and meets the line cast, the steps, the contacts and the changes there.
void Observe(Scene& s, int frame, Lines& seen) {
    PhysicsWorld& physics = s.physics.physics;
    std::string line = std::to_string(frame) + " cast";
    // The line rises gently from y = 0.1 to 0.3 and runs through the zone and the mover's default
    // place, well above the ground. Point and normal are both recorded, so a mover seen at its old
    // place shows up at once.
    for (const RaycastHit& hit : physics.LineCastAll({-6.0f, 0.1f}, {6.0f, 0.3f})) {
        line += " " + hit.collider->Name() + "@" + Exact(hit.point) + "/" + Exact(hit.normal);
    }
    seen.push_back(line);
    if (frame == 5 || frame == 9) {
        line = std::to_string(frame) + " ray";
        if (const std::optional<RaycastHit> hit = physics.RayCast({6.0f, 0.2f}, {-1.0f, 0.0f}, 12.0f)) {
            line += " " + hit->collider->Name() + "@" + Exact(hit->point);
        }
        line += " overlap";
        // Names are written in the order the query returns them, which makes that order part of
        // the comparison.
        for (Collider* collider : physics.OverlapCircleAll({0.0f, 0.0f}, 2.5f)) {
            line += " " + collider->Name();
        }
        seen.push_back(line);
    }
    for (const auto& root : s.physics.world.Roots()) {
        const Transform& placed = root->GetTransform();
        // Position and rotation are recorded each frame, so a move that waits must still be
        // visible in the transform straight away.
        seen.push_back(std::to_string(frame) + " " + root->Name() + " " + Exact(placed.Position().XY()) + " " + Exact(placed.Rotation()));
    }
    for (const std::string& contact : s.heard) {
        seen.push_back(std::to_string(frame) + " " + contact);
    }
    // Emptied so that the next frame lists only its own contacts, including those caused by the
    // changes made before it.
    s.heard.clear();
}

// Done before each frame from `first` to `last`.
struct Step {
    // Both ends are included; steps that fall on the same frame run in the order they are listed.
    int first;
    int last;
    std::function<void(Scene&)> act;
};

struct MoveCase {
    const char* name;
    std::function<void(Scene&)> build;
    std::vector<Step> steps;
};

// Must stay above 9, or the second round of ray and overlap checks would never run.
constexpr int Frames = 10;

std::function<void(Scene&)> MoveMoverTo(Vector2 to) {
    // The target is captured by value, because the function runs long after this call has
    // returned.
    return [to](Scene& s) { s.Named("mover").GetTransform().SetPosition(to); };
}

std::function<void(Scene&)> SetMoverVelocity(Vector2 velocity) {
    return [velocity](Scene& s) { s.BodyOf("mover").SetVelocity(velocity); };
}

std::function<void(Scene&)> SetMoverActive(bool active) {
    return [active](Scene& s) { s.Named("mover").SetActive(active); };
}

// Most cases move the mover on one frame and interfere on a later one, before the checks of frame
// 5. The first case moves it 0.8 a frame from x = -3: it overlaps the zone at 2.6 on frame 6 and
// at 3.4 on frame 7, and is past it at 4.2 on frame 8.
const MoveCase MoveCases[] = {
    {"moved across the field each frame, through the zone",
     [](Scene& s) { s.Field(); },
     {{0, Frames - 1, [](Scene& s) { s.Named("mover").GetTransform().Translate({0.8f, 0.0f, 0.0f}); }}}},
    {"moved and turned once from far off the casts onto them, then left still",
     [](Scene& s) { s.Field({-3.0f, 4.0f}); },
     {{1, 1, [](Scene& s) { s.Named("mover").GetTransform().SetPositionAndRotation({2.6f, 0.2f, 0.0f}, 30.0f); }}}},
    {"given a velocity while its move waits",
     [](Scene& s) { s.Field(); },
     {{1, 1, MoveMoverTo({1.0f, 0.0f})}, {2, 2, SetMoverVelocity({10.0f, 0.0f})}, {5, 5, SetMoverVelocity({})}}},
    {"spun while its move waits",
     [](Scene& s) { s.Field(); },
     {{1, 1, MoveMoverTo({0.5f, 0.3f})}, {2, 2, [](Scene& s) { s.BodyOf("mover").SetAngularVelocity(90.0f); }}}},
    {"turned dynamic while its move waits, and falls from there",
     [](Scene& s) { s.Field(); },
     {{2, 2, MoveMoverTo({2.8f, 1.5f})}, {4, 4, [](Scene& s) { s.BodyOf("mover").SetBodyType(RigidbodyType::Dynamic); }}}},
    {"its rotation frozen while its move waits, then spun",
     [](Scene& s) { s.Field(); },
     {{1, 1, [](Scene& s) { s.Named("mover").GetTransform().SetPositionAndRotation({0.5f, 0.0f, 0.0f}, 45.0f); }},
      {2, 2, [](Scene& s) { s.BodyOf("mover").SetFreezeRotation(true); }},
      {3, 3, [](Scene& s) {
           // Spin and velocity come one frame after the freeze: the 45 degrees set by the waiting
           // move have to last, while the velocity still shifts the body by 0.04 a frame.
           s.BodyOf("mover").SetAngularVelocity(90.0f);
           s.BodyOf("mover").SetVelocity({2.0f, 0.0f});
       }}}},
    {"pooled away and back unmoved while its move waits",
     [](Scene& s) { s.Field(); },
     {{1, 1, MoveMoverTo({3.2f, 0.0f})}, {2, 2, SetMoverActive(false)}, {4, 4, SetMoverActive(true)}}},
    {"rescaled, then moved to a layer apart, while its move waits",
     [](Scene& s) {
         s.Field();
         Layers& layers = s.physics.physics.GetLayers();
         // The layer is added and cut off from layer 0 while the scene is built; the step on frame
         // 4 then finds it by name.
         layers.SetCollision(0, layers.Add("Apart"), false);
     },
     {{1, 1, MoveMoverTo({2.0f, 0.0f})},
      {2, 2, [](Scene& s) { s.Named("mover").GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f}); }},
      {3, 3, MoveMoverTo({2.4f, 0.0f})},
      {4, 4, [](Scene& s) { s.Named("mover").SetLayer(s.physics.physics.GetLayers().NameToLayer("Apart")); }}}},
    {"its rigidbody disabled while its move waits",
     [](Scene& s) { s.Field(); },
     {{1, 1, MoveMoverTo({0.0f, 0.1f})}, {3, 3, [](Scene& s) { s.BodyOf("mover").SetEnabled(false); }}, {5, 5, MoveMoverTo({3.0f, 0.1f})}}},
    {"made solid while its move waits",
     [](Scene& s) { s.Field(); },
     {{1, 1, MoveMoverTo({0.0f, -1.2f})}, {2, 2, [](Scene& s) { s.Named("mover").GetComponent<Collider>()->SetTrigger(false); }}}},
    {"a static trigger moved about",
     [](Scene& s) { s.Field(); },
     {{0, 4, [](Scene& s) { s.Named("zone").GetTransform().Translate({-0.7f, 0.05f, 0.0f}); }},
      {5, Frames - 1, [](Scene& s) { s.Named("zone").GetTransform().Translate({0.7f, 0.05f, 0.0f}); }}}},
    {"a falling ball comes while a trigger's move waits",
     [](Scene& s) { s.Field(); },
     {{1, 1, MoveMoverTo({0.0f, 0.0f})},
      {2, 2, [](Scene& s) { PhysicsScene::Body(s.physics.Circle("ball", {0.2f, 1.0f}, 0.25f), RigidbodyType::Dynamic); }},
      {4, 4, MoveMoverTo({0.1f, -0.5f})}}},
    {"a ball falls into a ground on a layer apart, which turns solid to it as the trigger moves",
     [](Scene& s) {
         s.Field();
         Layers& layers = s.physics.physics.GetLayers();
         const int apart = layers.Add("Apart");
         layers.SetCollision(0, apart, false);
         // Done before the first frame, so the ball never meets the ground as a solid until frame
         // 2.
         s.Named("ground").SetLayer(apart);
         CircleCollider& ball = s.physics.Circle("ball", {-1.0f, -0.9f}, 0.25f);
         // After two steps the ball's centre is near y = -1.31 and its lower edge near -1.56,
         // already a little inside the ground, whose top is at -1.5. On frame 2 the ground turns
         // solid to it.
         PhysicsScene::Body(ball, RigidbodyType::Dynamic).SetVelocity({0.0f, -10.0f});
     },
     {{2, 2, [](Scene& s) { s.Named("ground").SetLayer(0); }}, {2, 2, MoveMoverTo({-2.0f, 0.0f})}}},
};

TEST(TriggerMoves, WhatAWaitingMoveMeetsComesOutAsWithEveryMovePushed) {
    for (const MoveCase& c : MoveCases) {
        SCOPED_TRACE(c.name);
        // The first list belongs to the run with the caches on, the second to the run with them
        // off.
        Lines seen[2];
        for (const bool caches : {true, false}) {
            // The scene ends with its run, so exits reported while it is torn down reach only its
            // own log and never the lists compared below.
            Scene scene(caches);
            c.build(scene);
            for (int frame = 0; frame < Frames; ++frame) {
                for (const Step& step : c.steps) {
                    // Changes come before the frame and the observation after it, so a line
                    // numbered n shows the state with the steps of frame n applied.
                    if (step.first <= frame && frame <= step.last) {
                        step.act(scene);
                    }
                }
                scene.physics.world.Frame();
                Observe(scene, frame, seen[caches ? 0 : 1]);
            }
        }
        // Compared only after both runs are complete; a mismatch is reported under the case's name
        // and the remaining cases still run.
        EXPECT_EQ(seen[0], seen[1]);
    }
}

}  // namespace
}  // namespace engine
