#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

struct Journal {
    Lines lines;
    Lines Take() {
        Lines taken;
        taken.swap(lines);
        return taken;
    }
};

// Notes "<label>.<contact>(<other object>)"; stays only when asked to.
class Listener : public Component {
public:
    Listener(Journal& j, std::string l, bool withStays = false) : journal(&j), label(std::move(l)), stays(withStays) {}
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay(Collider& other) override {
        if (stays) {
            Note("stay", other);
        }
    }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

    std::function<void(Collider&)> onEnter;

private:
    void Note(const char* contact, Collider& other) { journal->lines.push_back(label + "." + contact + "(" + other.Name() + ")"); }
    Journal* journal;
    std::string label;
    bool stays;
};

class Trigger : public ::testing::Test {
protected:
    // Before the scene: tearing the scene down still reports exits.
    Journal journal;
    PhysicsScene scene;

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

TEST_F(Trigger, KinematicTriggerMovedPastAStaticColliderEntersStaysAndExitsOnce) {
    BoxCollider& ground = scene.Box("ground", {0.0f, 0.0f}, {2.0f, 2.0f});
    Listen(ground, "ground");
    Listen(ground, "ground too");
    Listen(ground, "ground off").SetEnabled(false);
    CircleCollider& blade = Blade("blade", {-3.2f, 0.0f});
    Listen(blade, "blade", true);

    Lines heard;
    for (int frame = 0; frame <= 14; ++frame) {
        blade.GetTransform().SetPosition({-3.2f + 0.4f * static_cast<float>(frame), 0.0f});
        scene.world.Frame();
        for (const std::string& line : journal.Take()) {
            heard.push_back(std::to_string(frame) + " " + line);
        }
    }

    // Overlapping while |x| < 1.5, that is from x = −1.2 (frame 5) to x = 1.2 (frame 11).
    Lines expected{"5 ground.enter(blade)", "5 ground too.enter(blade)", "5 blade.enter(ground)"};
    for (int frame = 6; frame <= 11; ++frame) {
        expected.push_back(std::to_string(frame) + " blade.stay(ground)");
    }
    expected.insert(expected.end(), {"12 ground.exit(blade)", "12 ground too.exit(blade)", "12 blade.exit(ground)"});
    EXPECT_EQ(heard, expected);
}

TEST(TriggerPairs, ReportedWhenOneIsATriggerAndOneHasABody) {
    using Type = std::optional<RigidbodyType>;
    constexpr Type none = std::nullopt;
    struct Case {
        const char* name;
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
        {"static trigger, dynamic solid", none, true, RigidbodyType::Dynamic, false, true, true},
        {"no trigger", RigidbodyType::Kinematic, false, none, false, true, false},
        {"layers that do not collide", RigidbodyType::Kinematic, true, none, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        PhysicsScene scene;
        scene.physics.SetGravity({0.0f, 0.0f});
        Layers& layers = scene.physics.GetLayers();
        layers.SetCollision(0, layers.Add("Other"), c.layersCollide);
        auto make = [&](const char* name, Type body, bool trigger, Vector2 at) {
            CircleCollider& circle = scene.Circle(name, at, 0.5f, trigger);
            circle.GetObject().AddComponent<Listener>(journal, name);
            if (body) {
                PhysicsScene::Body(circle, *body);
            }
            return &circle;
        };
        make("first", c.firstBody, c.firstTrigger, {0.0f, 0.0f});
        make("second", c.secondBody, c.secondTrigger, {0.6f, 0.0f})->GetObject().SetLayer(layers.NameToLayer("Other"));
        scene.world.RunFrames(2);
        EXPECT_EQ(journal.Take(), c.reported ? (Lines{"first.enter(second)", "second.enter(first)"}) : Lines{});
    }
}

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
        auto makeEnemy = [&] {
            CircleCollider& circle = fresh.Circle("enemy", {0.0f, 0.0f}, 0.5f, true);
            PhysicsScene::Body(circle, RigidbodyType::Kinematic);
            Listener* returner = circle.GetObject().AddComponent<Listener>(heard, "enemy");
            returner->onEnter = [&circle](Collider& other) {
                if (other.Name() == "ground") {
                    circle.GetObject().SetActive(false);
                }
            };
            circle.GetObject().AddComponent<Listener>(heard, "enemy's second");
            return &circle;
        };
        CircleCollider* enemy = c.enemyFirst ? makeEnemy() : nullptr;
        fresh.Box("ground", {0.0f, -0.5f}, {4.0f, 1.0f}).GetObject().AddComponent<Listener>(heard, "ground");
        fresh.Box("zone", {0.0f, 0.5f}, {4.0f, 1.0f}, true).GetObject().AddComponent<Listener>(heard, "zone");
        enemy = enemy != nullptr ? enemy : makeEnemy();

        fresh.world.Frame();
        EXPECT_EQ(heard.Take(), c.heard);
        fresh.world.RunFrames(3);
        EXPECT_EQ(heard.Take(), Lines{});

        // Back from the pool away from both, then into the zone alone: only fresh contacts.
        enemy->GetTransform().SetPosition({10.0f, 0.0f});
        enemy->GetObject().SetActive(true);
        fresh.world.RunFrames(2);
        EXPECT_EQ(heard.Take(), Lines{});
        enemy->GetTransform().SetPosition({0.0f, 1.2f});
        fresh.world.Frame();
        EXPECT_EQ(heard.Take(), (Lines{"zone.enter(enemy)", "enemy.enter(zone)", "enemy's second.enter(zone)"}));
    }
}

TEST_F(Trigger, LeavingTheSimulationEndsContactsAtOnce) {
    BoxCollider& ground = scene.Box("ground", {0.0f, 0.0f}, {2.0f, 2.0f});
    Listen(ground, "ground");
    CircleCollider& enemy = Blade("enemy", {0.0f, 1.2f});
    Listen(enemy, "enemy");
    scene.world.Frame();
    ASSERT_EQ(journal.Take(), (Lines{"ground.enter(enemy)", "enemy.enter(ground)"}));

    // Only the collider goes: the object's behaviours still hear their exit.
    enemy.SetEnabled(false);
    EXPECT_EQ(journal.Take(), (Lines{"ground.exit(enemy)", "enemy.exit(ground)"}));
    scene.world.RunFrames(2);
    EXPECT_EQ(journal.Take(), Lines{});
    enemy.SetEnabled(true);
    scene.world.Frame();
    EXPECT_EQ(journal.Take(), (Lines{"ground.enter(enemy)", "enemy.enter(ground)"}));

    // The whole object goes back to its pool: only the ground hears, now and never later.
    enemy.GetObject().SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"ground.exit(enemy)"}));
    enemy.GetTransform().SetPosition({5.0f, 5.0f});
    enemy.GetObject().SetActive(true);
    scene.world.RunFrames(2);
    EXPECT_EQ(journal.Take(), Lines{});

    // Destroyed while overlapping: the exit comes with the destruction at the end of the frame.
    enemy.GetTransform().SetPosition({0.0f, 1.2f});
    scene.world.Frame();
    journal.Take();
    scene.world.Destroy(enemy.GetObject());
    EXPECT_EQ(journal.Take(), Lines{});
    scene.world.Frame();
    EXPECT_EQ(journal.Take(), (Lines{"ground.exit(enemy)"}));
    scene.world.RunFrames(2);
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(Trigger, APooledTriggerEntersAgainWhereItComesBack) {
    BoxCollider& ground = scene.Box("ground", {0.0f, 0.0f}, {2.0f, 2.0f});
    Listen(ground, "ground");
    CircleCollider& enemy = Blade("enemy", {5.0f, 5.0f});
    Listen(enemy, "enemy");
    for (int life = 0; life < 3; ++life) {
        enemy.GetObject().SetActive(false);
        enemy.GetTransform().SetPosition({0.0f, 1.2f});
        enemy.GetObject().SetActive(true);
        scene.world.Frame();
        EXPECT_EQ(journal.Take(), (Lines{"ground.enter(enemy)", "enemy.enter(ground)"})) << "life " << life;
        enemy.GetObject().SetActive(false);
        EXPECT_EQ(journal.Take(), (Lines{"ground.exit(enemy)"}));
        enemy.GetTransform().SetPosition({5.0f, 5.0f});
        enemy.GetObject().SetActive(true);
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
            for (Collider* collider : PhysicsWorld::Get().OverlapCircleAll({0.0f, 0.9f}, 0.1f)) {
                met->push_back(collider->Name());
            }
        }
        Lines* met;
    };
    ground.GetObject().AddComponent<CastOnExit>(metInExit);
    scene.world.Frame();
    enemy.GetObject().SetActive(false);
    EXPECT_EQ(metInExit, Lines{"ground"});
}

TEST_F(Trigger, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    LogCapture log;
    BoxCollider& ground = scene.Box("ground", {0.0f, 0.0f}, {2.0f, 2.0f});
    Listen(ground, "ground").onEnter = [](Collider&) { throw std::runtime_error("ground handler failed"); };
    Listen(ground, "ground too");
    Listen(Blade("blade", {0.0f, 0.0f}), "blade");
    scene.world.Frame();
    EXPECT_EQ(journal.Take(), (Lines{"ground.enter(blade)", "ground too.enter(blade)", "blade.enter(ground)"}));
    EXPECT_TRUE(log.Has(LogLevel::Error, "ground handler failed"));
}

}  // namespace
}  // namespace engine
