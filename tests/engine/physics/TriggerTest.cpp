/*
 * Runs small physics scenes frame by frame and compares what trigger handlers hear with lists of
 * expected lines. Listener components write one line per contact into a shared journal; a test
 * moves, disables or destroys objects, lets the world run a frame, then drains the journal, so a
 * comparison covers what was said since the last drain. The order of lines matters, because it
 * shows which object was told first. The table near the end describes moving pairs as a build
 * step, a script and the expected lines, and one runner plays the table twice, with the world's
 * caches on and off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Listeners of a scene share one journal, so the order of its lines is the order in which handlers
// ran across objects.
struct Journal {
    Lines lines;
    // Swapping leaves the journal empty, so a second call with nothing heard in between gives an
    // empty list. Tests use that to show that silence followed.
    Lines Take() {
        Lines taken;
        taken.swap(lines);
        return taken;
    }
};

// Notes "<label>.<contact>(<other object>)"; stays only when asked to.
class Listener : public Component {
public:
    // Keeps the address of the journal, so the journal has to outlive the component.
    Listener(Journal& j, std::string l, bool withStays = false) : journal(&j), label(std::move(l)), stays(withStays) {}
    // The line is noted before the hook runs, so a hook that throws or deactivates its own object
    // still leaves its enter in the journal.
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) {
            onEnter(other);
        }
    }
    // Stays repeat for as long as a contact lasts, so a listener drops them by default and the
    // expected lists stay short.
    void OnTriggerStay(Collider& other) override {
        if (stays) {
            Note("stay", other);
        }
    }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

    // Empty unless a test sets it; that is how a test makes a handler throw or return its object
    // in the middle of a step.
    std::function<void(Collider&)> onEnter;

private:
    // Label "ground", contact "enter" and a collider named "blade" give "ground.enter(blade)".
    void Note(const char* contact, Collider& other) { journal->lines.push_back(label + "." + contact + "(" + other.Name() + ")"); }
    Journal* journal;
    std::string label;
    bool stays;
};

class Trigger : public ::testing::Test {
protected:
    // Before the scene: tearing the scene down still reports exits.
    Journal journal;
    // Members are destroyed in reverse order, so the scene goes first and its listeners can still
    // write to the journal.
    PhysicsScene scene;

    // May be called several times for one object; its listeners are expected to hear in the order
    // they were added. The returned reference lets a test set the hook or disable the listener.
    Listener& Listen(Component& on, std::string label, bool withStays = false) {
        return *on.GetObject().AddComponent<Listener>(journal, std::move(label), withStays);
    }
    // A kinematic trigger circle, as the fruit templates have.
    CircleCollider& Blade(std::string name, Vector2 at) {
        CircleCollider& circle = scene.Circle(std::move(name), at, 0.5f, true);
        PhysicsScene::Body(circle, RigidbodyType::Kinematic);
        return circle;
    }
};

// Box half width 1 plus radius 0.5 puts the limit at 1.5. The positions −1.6, −1.2, 1.2 and 1.6 at
// frames 4, 5, 11 and 12 keep clear of it, so rounding cannot shift a contact by a frame.
TEST_F(Trigger, KinematicTriggerMovedPastAStaticColliderEntersStaysAndExitsOnce) {
    BoxCollider& ground = scene.Box("ground", {0.0f, 0.0f}, {2.0f, 2.0f});
    Listen(ground, "ground");
    Listen(ground, "ground too");
    // A disabled listener must hear nothing, so its label is absent from the expected lines.
    Listen(ground, "ground off").SetEnabled(false);
    CircleCollider& blade = Blade("blade", {-3.2f, 0.0f});
    // The blade alone notes stays, which gives one line a frame between enter and exit.
    Listen(blade, "blade", true);

    Lines heard;
    for (int frame = 0; frame <= 14; ++frame) {
        // Computed from the frame number rather than added up, so rounding errors do not gather
        // over the run.
        blade.GetTransform().SetPosition({-3.2f + 0.4f * static_cast<float>(frame), 0.0f});
        scene.world.Frame();
        // Drained after every frame so that a line can carry the number of the frame it was heard
        // in.
        for (const std::string& line : journal.Take()) {
            heard.push_back(std::to_string(frame) + " " + line);
        }
    }

    // Overlapping while |x| < 1.5, that is from x = −1.2 (frame 5) to x = 1.2 (frame 11).
    Lines expected{"5 ground.enter(blade)", "5 ground too.enter(blade)", "5 blade.enter(ground)"};
    // The frame of the enter has no stay and neither has the frame of the exit, hence 6 to 11
    // between 5 and 12.
    for (int frame = 6; frame <= 11; ++frame) {
        expected.push_back(std::to_string(frame) + " blade.stay(ground)");
    }
    expected.insert(expected.end(), {"12 ground.exit(blade)", "12 ground too.exit(blade)", "12 blade.exit(ground)"});
    EXPECT_EQ(heard, expected);
}

// The two circles of radius 0.5 sit 0.6 apart, less than the 1.0 at which they would part, so they
// overlap in every case. What decides is the bodies, the trigger flags and the layers.
TEST(TriggerPairs, ReportedWhenOneIsATriggerAndOneHasABody) {
    using Type = std::optional<RigidbodyType>;
    constexpr Type none = std::nullopt;
    struct Case {
        const char* name;
        // No value means the collider gets no rigidbody at all, which differs from having a static
        // one.
        Type firstBody;
        bool firstTrigger;
        Type secondBody;
        bool secondTrigger;
        bool layersCollide;
        bool reported;
    };
    const Case cases[] = {
        {"two bodiless colliders", none, true, none, false, true, false},
        {"kinematic trigger, static collider", RigidbodyType::Kinematic, true, none, false, true, true},
        {"static-body trigger, static collider", RigidbodyType::Static, true, none, false, true, true},
        {"static trigger, kinematic solid", none, true, RigidbodyType::Kinematic, false, true, true},
        {"two kinematic triggers", RigidbodyType::Kinematic, true, RigidbodyType::Kinematic, true, true, true},
        {"static trigger, kinematic trigger", none, true, RigidbodyType::Kinematic, true, true, true},
        {"static trigger, dynamic solid", none, true, RigidbodyType::Dynamic, false, true, true},
        {"no trigger", RigidbodyType::Kinematic, false, none, false, true, false},
        {"layers that do not collide", RigidbodyType::Kinematic, true, none, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the scene, so it is still there when the scene is torn down with a pair
        // in contact.
        Journal journal;
        PhysicsScene scene;
        // Without gravity the dynamic body stays where it was put.
        scene.physics.SetGravity({0.0f, 0.0f});
        Layers& layers = scene.physics.GetLayers();
        // The first object stays on layer 0 and the second moves to "Other", so this one setting
        // decides whether the pair may meet.
        layers.SetCollision(0, layers.Add("Other"), c.layersCollide);
        auto make = [&](const char* name, Type body, bool trigger, Vector2 at) {
            CircleCollider& circle = scene.Circle(name, at, 0.5f, trigger);
            circle.GetObject().AddComponent<Listener>(journal, name);
            if (body) {
                PhysicsScene::Body(circle, *body);
            }
            return &circle;
        };
        // Made before the second, which is why its line is expected first.
        make("first", c.firstBody, c.firstTrigger, {0.0f, 0.0f});
        // The layer is set before the first frame, so the pair is never looked at with both
        // objects on layer 0.
        make("second", c.secondBody, c.secondTrigger, {0.6f, 0.0f})->GetObject().SetLayer(layers.NameToLayer("Other"));
        // The second frame would bring to light an enter reported twice; stays are not noted here.
        scene.world.RunFrames(2);
        EXPECT_EQ(journal.Take(), c.reported ? (Lines{"first.enter(second)", "second.enter(first)"}) : Lines{});
    }
}

// The enemy circle overlaps both the ground, whose top is at y = 0, and the zone, whose bottom is
// at y = 0, from the first frame. Its handler deactivates it on meeting the ground, so whatever
// had not been delivered by then, the zone's pair included, must be dropped.
TEST(TriggerHandlers, AnObjectReturnedInAHandlerHearsNothingMoreThatStep) {
    struct Case {
        const char* name;
        bool enemyFirst;
        Lines heard;
    };
    // The lower id's object hears a pair first. Nobody hears an exit without its enter.
    const Case cases[] = {
        {"enemy heard first", true, {"enemy.enter(ground)"}},
        {"ground heard first", false, {"ground.enter(enemy)", "enemy.enter(ground)", "ground.exit(enemy)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal heard;
        PhysicsScene fresh;
        // Called either before or after the ground and zone are made, which changes who hears the
        // shared pair first.
        auto makeEnemy = [&] {
            CircleCollider& circle = fresh.Circle("enemy", {0.0f, 0.0f}, 0.5f, true);
            PhysicsScene::Body(circle, RigidbodyType::Kinematic);
            Listener* returner = circle.GetObject().AddComponent<Listener>(heard, "enemy");
            // The capture refers to the collider in the scene, not to a local of this lambda, so
            // it holds after makeEnemy has returned.
            returner->onEnter = [&circle](Collider& other) {
                // Meeting the zone does not return the enemy, so the last step below can expect
                // lines from both of its listeners.
                if (other.Name() == "ground") {
                    circle.GetObject().SetActive(false);
                }
            };
            // Comes after the listener that deactivates the object, so it is absent from both
            // expected lists: the rest of the object's handlers are skipped as well.
            circle.GetObject().AddComponent<Listener>(heard, "enemy's second");
            return &circle;
        };
        CircleCollider* enemy = c.enemyFirst ? makeEnemy() : nullptr;
        fresh.Box("ground", {0.0f, -0.5f}, {4.0f, 1.0f}).GetObject().AddComponent<Listener>(heard, "ground");
        fresh.Box("zone", {0.0f, 0.5f}, {4.0f, 1.0f}, true).GetObject().AddComponent<Listener>(heard, "zone");
        enemy = enemy != nullptr ? enemy : makeEnemy();

        fresh.world.Frame();
        EXPECT_EQ(heard.Take(), c.heard);
        // While the enemy is inactive, later frames must neither repeat the exit nor deliver what
        // was dropped.
        fresh.world.RunFrames(3);
        EXPECT_EQ(heard.Take(), Lines{});

        // Back from the pool away from both, then into the zone alone: only fresh contacts.
        enemy->GetTransform().SetPosition({10.0f, 0.0f});
        enemy->GetObject().SetActive(true);
        fresh.world.RunFrames(2);
        EXPECT_EQ(heard.Take(), Lines{});
        // The circle now reaches down to 0.7, which is inside the zone with its top at 1 and clear
        // of the ground with its top at 0.
        enemy->GetTransform().SetPosition({0.0f, 1.2f});
        fresh.world.Frame();
        // The zone speaks first in both cases, even where the enemy was made before it, so
        // creation order no longer decides once the enemy has been away.
        EXPECT_EQ(heard.Take(), (Lines{"zone.enter(enemy)", "enemy.enter(zone)", "enemy's second.enter(zone)"}));
    }
}

// Disabling and deactivating must report exits inside the call itself, so the journal is read
// before another frame runs. At y = 1.2 the circle reaches down to 0.7, which is 0.3 into the
// ground.
TEST_F(Trigger, LeavingTheSimulationEndsContactsAtOnce) {
    BoxCollider& ground = scene.Box("ground", {0.0f, 0.0f}, {2.0f, 2.0f});
    Listen(ground, "ground");
    CircleCollider& enemy = Blade("enemy", {0.0f, 1.2f});
    Listen(enemy, "enemy");
    scene.world.Frame();
    // Stops the test if the contact is missing, because every later step begins by ending or
    // renewing it.
    ASSERT_EQ(journal.Take(), (Lines{"ground.enter(enemy)", "enemy.enter(ground)"}));

    // Only the collider goes: the object's behaviours still hear their exit.
    enemy.SetEnabled(false);
    EXPECT_EQ(journal.Take(), (Lines{"ground.exit(enemy)", "enemy.exit(ground)"}));
    // An exit already given must not come again with the next frames.
    scene.world.RunFrames(2);
    EXPECT_EQ(journal.Take(), Lines{});
    enemy.SetEnabled(true);
    scene.world.Frame();
    EXPECT_EQ(journal.Take(), (Lines{"ground.enter(enemy)", "enemy.enter(ground)"}));

    // The whole object goes back to its pool: only the ground hears, now and never later.
    enemy.GetObject().SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"ground.exit(enemy)"}));
    // Moved while inactive, so the object comes back with nothing to touch.
    enemy.GetTransform().SetPosition({5.0f, 5.0f});
    enemy.GetObject().SetActive(true);
    scene.world.RunFrames(2);
    EXPECT_EQ(journal.Take(), Lines{});

    // Destroyed while overlapping: the exit comes with the destruction at the end of the frame.
    enemy.GetTransform().SetPosition({0.0f, 1.2f});
    scene.world.Frame();
    // Drops the enter lines; the steps after this are about the exit alone.
    journal.Take();
    // Destruction is put off to the end of the frame, so nothing is heard yet. After that frame
    // the enemy reference must not be used.
    scene.world.Destroy(enemy.GetObject());
    EXPECT_EQ(journal.Take(), Lines{});
    scene.world.Frame();
    EXPECT_EQ(journal.Take(), (Lines{"ground.exit(enemy)"}));
    scene.world.RunFrames(2);
    EXPECT_EQ(journal.Take(), Lines{});
}

// Plays three lives of a pooled object. A contact left over from one life would show as a missing
// enter in the next, or as a line while the enemy is far away.
TEST_F(Trigger, APooledTriggerEntersAgainWhereItComesBack) {
    BoxCollider& ground = scene.Box("ground", {0.0f, 0.0f}, {2.0f, 2.0f});
    Listen(ground, "ground");
    CircleCollider& enemy = Blade("enemy", {5.0f, 5.0f});
    Listen(enemy, "enemy");
    for (int life = 0; life < 3; ++life) {
        enemy.GetObject().SetActive(false);
        // The move happens between deactivating and activating, so the enemy appears at the new
        // place without a contact on the way.
        enemy.GetTransform().SetPosition({0.0f, 1.2f});
        enemy.GetObject().SetActive(true);
        scene.world.Frame();
        EXPECT_EQ(journal.Take(), (Lines{"ground.enter(enemy)", "enemy.enter(ground)"})) << "life " << life;
        enemy.GetObject().SetActive(false);
        EXPECT_EQ(journal.Take(), (Lines{"ground.exit(enemy)"}));
        enemy.GetTransform().SetPosition({5.0f, 5.0f});
        enemy.GetObject().SetActive(true);
        // A frame spent active at a distance must be silent before the next life begins.
        scene.world.Frame();
        EXPECT_EQ(journal.Take(), Lines{});
    }
}

// The collider comes before its rigidbody, so the exits go out while the body is still in the
// broad phase; a cast from a handler must not meet the collider that is leaving.
TEST_F(Trigger, ExitHandlersOfAReturnDoNotMeetTheLeavingCollider) {
    BoxCollider& ground = scene.Box("ground", {0.0f, 0.0f}, {2.0f, 2.0f});
    CircleCollider& enemy = scene.Circle("enemy", {0.0f, 1.2f}, 0.5f, true);
    PhysicsScene::Body(enemy, RigidbodyType::Kinematic);
    Lines metInExit;
    struct CastOnExit : Component {
        explicit CastOnExit(Lines& met) : met(&met) {}
        void OnTriggerExit(Collider&) override {
            // The query circle covers y from 0.8 to 1.0. The enemy reaches down to 0.7 and would
            // be met too if it were still in the search, so the expected list holds the ground
            // alone.
            for (Collider* collider : PhysicsWorld::Get().OverlapCircleAll({0.0f, 0.9f}, 0.1f)) {
                met->push_back(collider->Name());
            }
        }
        Lines* met;
    };
    ground.GetObject().AddComponent<CastOnExit>(metInExit);
    scene.world.Frame();
    // The exit handler runs inside this call, so the result can be checked without another frame.
    enemy.GetObject().SetActive(false);
    EXPECT_EQ(metInExit, Lines{"ground"});
}

TEST_F(Trigger, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    // Made before the frame that throws, so the message is captured.
    LogCapture log;
    BoxCollider& ground = scene.Box("ground", {0.0f, 0.0f}, {2.0f, 2.0f});
    // The listener notes its line before calling the hook, so "ground.enter(blade)" is expected
    // although the handler throws.
    Listen(ground, "ground").onEnter = [](Collider&) { throw std::runtime_error("ground handler failed"); };
    Listen(ground, "ground too");
    // The blade lies wholly inside the box; being contained counts as touching, not just crossing
    // an edge.
    Listen(Blade("blade", {0.0f, 0.0f}), "blade");
    scene.world.Frame();
    EXPECT_EQ(journal.Take(), (Lines{"ground.enter(blade)", "ground too.enter(blade)", "blade.enter(ground)"}));
    EXPECT_TRUE(log.Has(LogLevel::Error, "ground handler failed"));
}

// Moving pairs, each a script of moves before every frame and what both sides hear (stays
// included), frame by frame. The boxes the pairs are searched in are wider than the shapes, so
// these cover shapes that meet inside those boxes, leap out of them, and come back rebuilt.
struct MovingPairCase {
    const char* name;
    // Runs once, before frame 0, and may set layers or trigger flags that have to hold from the
    // start.
    std::function<void(PhysicsScene&, Journal&)> build;
    // Called before frames 0 to 7. Several scripts index arrays of eight entries with the frame
    // number, so it must not be called with 8 or more.
    std::function<void(PhysicsScene&, int)> script;
    // Lines carry their frame number in front, as in "3 ground.enter(blade)".
    Lines heard;
};

// Inactive objects too.
SceneObject& Named(PhysicsScene& scene, const char* name) {
    for (const auto& root : scene.world.Roots()) {
        if (SceneObject* found = root->FindDescendant(name)) {
            return *found;
        }
    }
    throw std::logic_error(std::string("no object named ") + name);
}

// Both ends count: During(4, 5, BothStay) gives the two stay lines for frame 4 and then the two
// for frame 5.
Lines During(int first, int last, const Lines& lines) {
    Lines all;
    for (int frame = first; frame <= last; ++frame) {
        for (const std::string& line : lines) {
            all.push_back(std::to_string(frame) + " " + line);
        }
    }
    return all;
}

// Keeps the order given and sorts nothing, so the parts must be listed in the order they are
// heard, also when two parts share a frame.
Lines Joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The ground has no body, so the blade's kinematic one is what lets the pair report. Touching ends
// at |x| = 1.5 along y = 0, or at y = 1.5 above the middle of the box.
void GroundAndBlade(PhysicsScene& scene, Journal& journal, Vector2 bladeAt) {
    scene.Box("ground", {0.0f, 0.0f}, {2.0f, 2.0f}).GetObject().AddComponent<Listener>(journal, "ground", true);
    CircleCollider& blade = scene.Circle("blade", bladeAt, 0.5f, true);
    PhysicsScene::Body(blade, RigidbodyType::Kinematic);
    blade.GetObject().AddComponent<Listener>(journal, "blade", true);
}

// The blade rests on the ground from the start, on a layer that does not collide with the ground's.
void BladeApartOnTheGround(PhysicsScene& scene, Journal& journal) {
    GroundAndBlade(scene, journal, {0.0f, 1.2f});
    Layers& layers = scene.physics.GetLayers();
    const int apart = layers.Add("Apart");
    layers.SetCollision(0, apart, false);
    // Moved before the first frame, so no contact is made on layer 0 beforehand.
    Named(scene, "blade").SetLayer(apart);
}

// These three lists are defined above the table because globals in one source file are initialised
// in order of definition, and the table copies them while it is built.
const Lines BothEnter{"ground.enter(blade)", "blade.enter(ground)"};
const Lines BothStay{"ground.stay(blade)", "blade.stay(ground)"};
const Lines BothExit{"ground.exit(blade)", "blade.exit(ground)"};

const MovingPairCase MovingPairCases[] = {
    {"creeps in and out by less than the box margin each step",
     [](PhysicsScene& s, Journal& j) { GroundAndBlade(s, j, {-1.605f, 0.0f}); },
     [](PhysicsScene& s, int frame) { Named(s, "blade").GetTransform().Translate({frame < 5 ? 0.03f : -0.03f, 0.0f, 0.0f}); },
     // Touching while x > −1.5: at −1.485 (frame 3), −1.455 and −1.485 again.
     Joined({During(3, 3, BothEnter), During(4, 5, BothStay), During(6, 6, BothExit)})},
    {"leaps across in one step and back",
     [](PhysicsScene& s, Journal& j) { GroundAndBlade(s, j, {-6.0f, 0.0f}); },
     [](PhysicsScene& s, int frame) {
         // The blade lands inside the ground at frames 1 and 4 only. Frame 3 repeats 6.0 to show
         // that resting apart is silent.
         const float x[] = {-6.0f, 0.0f, 6.0f, 6.0f, 0.2f, -6.0f, -6.0f, -6.0f};
         Named(s, "blade").GetTransform().SetPosition({x[frame], 0.0f});
     },
     Joined({During(1, 1, BothEnter), During(2, 2, BothExit), During(4, 4, BothEnter), During(5, 5, BothExit)})},
    {"two triggers cross while both move",
     [](PhysicsScene& s, Journal& j) {
         // Left is made first and therefore heard first.
         for (const auto& [name, x] : {std::pair{"left", -3.0f}, std::pair{"right", 3.0f}}) {
             CircleCollider& circle = s.Circle(name, {x, 0.0f}, 0.5f, true);
             // The distance is 1.2 after frame 5, 0.4 after frame 6, −0.4 after frame 7 and −1.2
             // after frame 8, so the circles have already passed each other on the second touching
             // frame.
             PhysicsScene::Body(circle, RigidbodyType::Kinematic).SetVelocity({x < 0.0f ? 20.0f : -20.0f, 0.0f});
             circle.GetObject().AddComponent<Listener>(j, name, true);
         }
     },
     [](PhysicsScene&, int) {},
     // Each moves 0.4 a step, so after frame f their centres are 6 − 0.8·(f + 1) apart: closer
     // than 1 either way at frames 6 and 7.
     Joined({During(6, 6, {"left.enter(right)", "right.enter(left)"}), During(7, 7, {"left.stay(right)", "right.stay(left)"}),
             During(8, 8, {"left.exit(right)", "right.exit(left)"})})},
    {"a falling body passes through a static trigger",
     [](PhysicsScene& s, Journal& j) {
         s.Box("zone", {0.0f, 0.0f}, {4.0f, 0.5f}, true).GetObject().AddComponent<Listener>(j, "zone", true);
         CircleCollider& ball = s.Circle("ball", {0.0f, 1.0f}, 0.25f);
         // The runner turns gravity off, so the speed stays at 10 and the steps are even: y is 0.6
         // after frame 1, 0.4 after frame 2, −0.4 after frame 6 and −0.6 after frame 7.
         PhysicsScene::Body(ball, RigidbodyType::Dynamic).SetVelocity({0.0f, -10.0f});
         ball.GetObject().AddComponent<Listener>(j, "ball", true);
     },
     [](PhysicsScene&, int) {},
     // 0.2 a step: after frame f the ball is at 1 − 0.2·(f + 1), touching while within 0.5 of 0.
     Joined({During(2, 2, {"zone.enter(ball)", "ball.enter(zone)"}), During(3, 6, {"zone.stay(ball)", "ball.stay(zone)"}),
             During(7, 7, {"zone.exit(ball)", "ball.exit(zone)"})})},
    {"pooled away and back while touching, in one frame and over two",
     [](PhysicsScene& s, Journal& j) { GroundAndBlade(s, j, {0.0f, 1.2f}); },
     [](PhysicsScene& s, int frame) {
         SceneObject& blade = Named(s, "blade");
         // At frame 2 both conditions hold, so the blade goes and comes back before the world
         // runs; at frame 5 it stays away until frame 6.
         if (frame == 2 || frame == 5) {
             blade.SetActive(false);
         }
         if (frame == 2 || frame == 6) {
             blade.SetActive(true);
         }
     },
     // A return ends the pair at once: only the ground hears the exit, both hear a fresh enter.
     Joined({During(0, 0, BothEnter), During(1, 1, BothStay), During(2, 2, {"ground.exit(blade)"}), During(2, 2, BothEnter),
             During(3, 4, BothStay), During(5, 5, {"ground.exit(blade)"}), During(6, 6, BothEnter), During(7, 9, BothStay)})},
    {"rebuilt by rescales while touching, shrunk apart and grown back",
     [](PhysicsScene& s, Journal& j) { GroundAndBlade(s, j, {0.0f, 1.4f}); },
     [](PhysicsScene& s, int frame) {
         // With the centre at y = 1.4 the circle's lowest point is 0.9 at scale 1, 1.15 at 0.5 and
         // 0.4 at 2. Doubling at frame 6 happens in contact, so it must give plain stays and no
         // new enter.
         const float scales[] = {1.0f, 1.0f, 0.5f, 0.5f, 1.0f, 1.0f, 2.0f, 2.0f};
         Named(s, "blade").GetTransform().SetLocalScale({scales[frame], scales[frame], 1.0f});
     },
     // At half size the circle (radius 0.25 at y = 1.4) no longer reaches the box's top at 1.
     Joined({During(0, 0, BothEnter), During(1, 1, BothStay), During(2, 2, BothExit), During(4, 4, BothEnter),
             During(5, 9, BothStay)})},
    {"unsimulated and moved to another layer while touching",
     [](PhysicsScene& s, Journal& j) {
         GroundAndBlade(s, j, {0.0f, 1.2f});
         Layers& layers = s.physics.GetLayers();
         // Nothing is on this layer yet; the script moves the blade there at frame 6.
         layers.SetCollision(0, layers.Add("Apart"), false);
     },
     [](PhysicsScene& s, int frame) {
         SceneObject& blade = Named(s, "blade");
         if (frame == 2 || frame == 4) {
             // Off at frame 2 and on again at frame 4. The object itself stays active, so the
             // blade hears its exit too, unlike when it is deactivated.
             blade.GetComponent<Rigidbody>()->SetSimulated(frame == 4);
         }
         if (frame == 6 || frame == 7) {
             blade.SetLayer(frame == 6 ? s.physics.GetLayers().NameToLayer("Apart") : 0);
         }
     },
     Joined({During(0, 0, BothEnter), During(1, 1, BothStay), During(2, 2, BothExit), During(4, 4, BothEnter),
             During(5, 5, BothStay), During(6, 6, BothExit), During(7, 7, BothEnter), During(8, 9, BothStay)})},
    {"touching on a layer apart, then moved onto one that collides",
     [](PhysicsScene& s, Journal& j) { BladeApartOnTheGround(s, j); },
     [](PhysicsScene& s, int frame) {
         // Nothing moves in this case, so the change of layer alone has to bring the resting pair
         // to light.
         if (frame == 3) {
             Named(s, "blade").SetLayer(0);
         }
     },
     Joined({During(3, 3, BothEnter), During(4, 9, BothStay)})},
    {"made solid while touching, then a trigger again",
     [](PhysicsScene& s, Journal& j) { GroundAndBlade(s, j, {0.0f, 1.2f}); },
     [](PhysicsScene& s, int frame) {
         if (frame == 3 || frame == 6) {
             Named(s, "blade").GetComponent<Collider>()->SetTrigger(frame == 6);
         }
     },
     // Two solids make no pair, whatever they made while one was a trigger.
     Joined({During(0, 0, BothEnter), During(1, 2, BothStay), During(3, 3, BothExit), During(6, 6, BothEnter),
             During(7, 9, BothStay)})},
    {"a solid at rest on a solid that turns into a trigger, and back",
     [](PhysicsScene& s, Journal& j) {
         GroundAndBlade(s, j, {0.0f, 1.2f});
         // Both colliders are solid from the start, so frames 0 to 2 are silent.
         Named(s, "blade").GetComponent<Collider>()->SetTrigger(false);
     },
     [](PhysicsScene& s, int frame) {
         if (frame == 3 || frame == 6) {
             Named(s, "ground").GetComponent<Collider>()->SetTrigger(frame == 3);
         }
     },
     // Neither moves: only the ground's new kind can find the pair.
     Joined({During(3, 3, BothEnter), During(4, 5, BothStay), During(6, 6, BothExit)})},
    {"sweeps fast across and back",
     [](PhysicsScene& s, Journal& j) { GroundAndBlade(s, j, {-4.0f, 0.0f}); },
     [](PhysicsScene& s, int frame) { Named(s, "blade").GetTransform().Translate({frame < 5 ? 0.8f : -0.8f, 0.0f, 0.0f}); },
     // Touching while |x| < 1.5: at −0.8 (frame 3), 0 and −0.8 on the way back, not at −1.6.
     Joined({During(3, 3, BothEnter), During(4, 5, BothStay), During(6, 6, BothExit)})},
    {"a small circle by a turned box away from the origin",
     [](PhysicsScene& s, Journal& j) {
         BoxCollider& box = s.Box("ground", {1.2f, 1.2f}, {2.0f, 2.0f});
         // The turned box reaches 1.2 − √2 ≈ −0.21 on both axes, so its bounds cover the origin
         // while its real side is well away from it.
         box.GetTransform().SetRotation(45.0f);
         box.GetObject().AddComponent<Listener>(j, "ground", true);
         CircleCollider& blade = s.Circle("blade", {0.0f, 0.0f}, 0.1f, true);
         PhysicsScene::Body(blade, RigidbodyType::Kinematic);
         blade.GetObject().AddComponent<Listener>(j, "blade", true);
     },
     [](PhysicsScene& s, int frame) {
         // A blade at (a, a) is a·√2 from the origin: 0.3 gives 0.42, too far from the side at
         // 0.70, while 0.45 gives 0.64, within the radius of 0.1.
         const float along[] = {0.0f, 0.1f, 0.2f, 0.45f, 0.5f, 0.3f, 0.0f, 0.0f};
         Named(s, "blade").GetTransform().SetPosition({along[frame], along[frame]});
     },
     // The boxes overlap all along; the box's near side, 1.2·√2 − 1 ≈ 0.70 out along the diagonal,
     // comes within the radius at 0.45 and 0.5 only.
     Joined({During(3, 3, BothEnter), During(4, 4, BothStay), During(5, 5, BothExit)})},
    {"touching on a layer apart, then the layers collide",
     [](PhysicsScene& s, Journal& j) { BladeApartOnTheGround(s, j); },
     [](PhysicsScene& s, int frame) {
         // Neither object changes here; the new layer setting by itself must start the contact.
         if (frame == 3) {
             Layers& layers = s.physics.GetLayers();
             layers.SetCollision(0, layers.NameToLayer("Apart"), true);
         }
     },
     Joined({During(3, 3, BothEnter), During(4, 9, BothStay)})},
};

TEST(TriggerPairs, MovingPairsEnterStayAndExitAsTheyTouch) {
    // The expected lines are the same for both runs, so the caches may change how pairs are found
    // but not what is heard.
    for (const bool caches : {true, false}) {
        for (const MovingPairCase& c : MovingPairCases) {
            SCOPED_TRACE(std::string(c.name) + (caches ? "" : ", candidates found afresh"));
            Journal journal;
            PhysicsScene scene;
            scene.world.SetCachesEnabled(caches);
            scene.physics.SetGravity({0.0f, 0.0f});
            c.build(scene, journal);
            Lines heard;
            // The last two frames run without a script, to show that a resting pair goes on
            // staying and a parted one stays silent.
            for (int frame = 0; frame < 10; ++frame) {
                if (frame < 8) {
                    // The script runs before the frame and the journal is drained after both, so
                    // an exit sent from inside a script call gets the same number as the lines of
                    // the frame that follows.
                    c.script(scene, frame);
                }
                scene.world.Frame();
                for (const std::string& line : journal.Take()) {
                    heard.push_back(std::to_string(frame) + " " + line);
                }
            }
            EXPECT_EQ(heard, c.heard);
        }
    }
}

}  // namespace
}  // namespace engine
