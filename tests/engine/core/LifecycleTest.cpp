/*
 * Pins down the order in which a world calls its components back, and what its lookups find. Most
 * tests attach Recorders that write to a shared Journal, change activation, run frames, and
 * compare the lines gathered since the last Take. Others use small components that throw, destroy
 * themselves or override a single callback. Each Journal is declared before its World and is
 * therefore destroyed after it, because components keep a bare pointer to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Records every callback in one shared journal as "<name>.<callback>".
struct Journal {
    std::vector<std::string> lines;
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        // The swap leaves the journal empty, so each comparison sees only the callbacks made since
        // the previous one.
        taken.swap(lines);
        return taken;
    }
};

class Recorder : public Component {
public:
    Recorder(Journal& j, std::string n) : journal(&j), name(std::move(n)) {}
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) { journal->lines.push_back(name + "." + what); }
    Journal* journal;
    std::string name;
};

using Lines = std::vector<std::string>;

TEST(Lifecycle, OrderAcrossActivationChangesDestroyAndSceneLoads) {
    Journal journal;
    World world;
    SceneObject& a = world.CreateObject("a");
    a.AddComponent<Recorder>(journal, "a");
    // On an active object, AddComponent runs creation and enabling at once, without waiting for a
    // frame.
    EXPECT_EQ(journal.Take(), (Lines{"a.create", "a.enable"}));

    world.Frame();
    EXPECT_EQ(journal.Take(), (Lines{"a.first", "a.frame", "a.late"}));

    a.SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"a.disable"}));
    world.Frame();
    EXPECT_EQ(journal.Take(), Lines{});

    a.SetActive(true);
    world.Frame();
    // Creation and the first frame happen once only.
    EXPECT_EQ(journal.Take(), (Lines{"a.enable", "a.frame", "a.late"}));

    // Destroy only queues the object. It still gets its frame and late calls in the next frame,
    // and is then disabled and destroyed.
    world.Destroy(a);
    EXPECT_EQ(journal.Take(), Lines{});
    world.Frame();
    EXPECT_EQ(journal.Take(), (Lines{"a.frame", "a.late", "a.disable", "a.destroy"}));

    world.RegisterScene("next", [&](World& w) { w.CreateObject("b").AddComponent<Recorder>(journal, "b"); });
    SceneObject& kept = world.CreateObject("kept");
    kept.AddComponent<Recorder>(journal, "kept");
    world.KeepAcrossLoads(kept);
    SceneObject& gone = world.CreateObject("gone");
    gone.AddComponent<Recorder>(journal, "gone");
    // Drops the create and enable lines of both new objects, so the next comparison starts with
    // the frame.
    journal.Take();
    world.LoadScene("next");
    world.Frame();
    // The load waits until the running frame has finished for both objects. Only then is "gone"
    // torn down, and after that the new scene is built; "kept" gets no callback from the load.
    EXPECT_EQ(journal.Take(), (Lines{"kept.first", "gone.first", "kept.frame", "gone.frame", "kept.late", "gone.late",
                                     "gone.disable", "gone.destroy", "b.create", "b.enable"}));
    world.Frame();
    // Calls go phase by phase, not object by object: every first-frame call precedes the frame
    // calls, and those precede the late ones.
    EXPECT_EQ(journal.Take(), (Lines{"b.first", "kept.frame", "b.frame", "kept.late", "b.late"}));
    EXPECT_EQ(world.ActiveSceneName(), "next");
}

TEST(Lifecycle, InactiveTemplateCopyIsCreatedAtFirstActivation) {
    Journal journal;
    World world;
    world.RegisterTemplate("Orb", [&](SceneObject& root) {
        root.AddComponent<Recorder>(journal, "orb");
        root.CreateChild("glow").AddComponent<Recorder>(journal, "glow");
        // Callbacks are held back until the builder has returned. Switching the root off as its
        // last step therefore leaves the copy without even a create call.
        root.SetActive(false);
    });
    SceneObject* orb = world.Instantiate("Orb");
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->Name(), "Orb(Clone)");
    EXPECT_EQ(journal.Take(), Lines{});
    orb->SetActive(true);
    // A parent is both created and enabled before its child is created.
    EXPECT_EQ(journal.Take(), (Lines{"orb.create", "orb.enable", "glow.create", "glow.enable"}));
}

TEST(Lifecycle, ActiveInSceneFollowsAncestors) {
    Journal journal;
    World world;
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(journal, "child");
    journal.Take();
    parent.SetActive(false);
    // The child's own flag stays on; only its effective state follows the parent.
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(child.IsActiveInScene());
    EXPECT_EQ(journal.Take(), (Lines{"child.disable"}));
    child.SetActive(false);
    // The parent is active again, but the child's own flag is now off, so nothing is called until
    // that is set as well.
    parent.SetActive(true);
    EXPECT_EQ(journal.Take(), Lines{});
    child.SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"child.enable"}));
}

class SelfDestroyingSingleton : public Component {
public:
    explicit SelfDestroyingSingleton(Journal& j) : journal(&j) {}
    // Runs while AddComponent is still setting the object up, so the destruction has to be
    // deferred.
    void OnCreate() override { GetWorld().Destroy(GetObject()); }
    void OnFirstFrame() override { journal->lines.push_back("first"); }
    void OnFrame() override { journal->lines.push_back("frame"); }

private:
    Journal* journal;
};

TEST(Lifecycle, ObjectDestroyedDuringCreationGetsNoFirstFrame) {
    Journal journal;
    World world;
    world.CreateObject("dup").AddComponent<SelfDestroyingSingleton>(journal);
    // An object destroyed between frames still gets its last frame call, but one destroyed during
    // creation gets none. The second frame shows that nothing arrives late either.
    world.RunFrames(2);
    EXPECT_EQ(journal.Take(), Lines{});
    EXPECT_EQ(world.FindObject("dup"), nullptr);
}

class Thrower : public Component {
public:
    int frames = 0;
    void OnFrame() override {
        // Counted before the throw, so the number shows how often the callback was entered.
        ++frames;
        throw std::runtime_error("boom in frame");
    }
};

TEST(Lifecycle, ExceptionInCallbackIsLoggedAndEndsOnlyThatCall) {
    Journal journal;
    LogCapture log;
    World world;
    SceneObject& object = world.CreateObject("x");
    auto* thrower = object.AddComponent<Thrower>();
    object.AddComponent<Recorder>(journal, "next");
    world.RunFrames(2);
    // Throwing does not disable the component: it is called again in the second frame and logs a
    // second error.
    EXPECT_EQ(thrower->frames, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Has(LogLevel::Error, "boom in frame"));
    // The recorder sits on the same object behind the thrower and still gets its call in the same
    // phase.
    EXPECT_EQ(journal.Take(), (Lines{"next.create", "next.enable", "next.first", "next.frame", "next.late", "next.frame", "next.late"}));
}

TEST(Lifecycle, DisabledComponentGetsNoFrameCalls) {
    Journal journal;
    World world;
    auto* recorder = world.CreateObject("x").AddComponent<Recorder>(journal, "r");
    // Disabled before any frame has run, so the first-frame call is postponed until a frame finds
    // the component enabled. Creation is not repeated.
    recorder->SetEnabled(false);
    world.Frame();
    recorder->SetEnabled(true);
    world.Frame();
    EXPECT_EQ(journal.Take(), (Lines{"r.create", "r.enable", "r.disable", "r.enable", "r.first", "r.frame", "r.late"}));
}

class LateOnly : public Component {
public:
    int lateCalls = 0;
    void OnLateFrame() override { ++lateCalls; }
};

TEST(Lifecycle, ComponentWithOnlyAnAfterUpdateCallbackGetsIt) {
    World world;
    auto* late = world.CreateObject("follow").AddComponent<LateOnly>();
    world.RunFrames(3);
    EXPECT_EQ(late->lateCalls, 3);
}

TEST(Lifecycle, Lookups) {
    Journal journal;
    World world;
    SceneObject& root = world.CreateObject("root");
    SceneObject& a = root.CreateChild("a");
    // This object lies deeper than its namesake below but comes first in pre-order, because the
    // whole branch of "a" is searched before the root's next child.
    SceneObject& deep = a.CreateChild("target");
    SceneObject& b = root.CreateChild("target");
    deep.SetTag("Enemy");
    b.SetTag("Enemy");
    Recorder* inDeep = deep.AddComponent<Recorder>(journal, "deep");
    // Hides "deep", which holds the only recorder, while "b" stays active.
    a.SetActive(false);

    // The search starts with the object itself, not with its children.
    EXPECT_EQ(root.FindDescendant("root"), &root);
    EXPECT_EQ(root.FindDescendant("target"), &deep);  // depth-first pre-order, inactive included
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 0u);
    EXPECT_EQ(world.FindObjectsOfType<Recorder>(true).size(), 1u);
    // Both objects carry the tag; the earlier one is passed over because its parent is inactive.
    EXPECT_EQ(world.FindWithTag("Enemy"), &b);
    a.SetActive(true);
    EXPECT_EQ(world.FindObjectsWithTag("Enemy").size(), 2u);

    a.SetActive(false);
    // A second root with an active recorder, so that the two lookups below must give different
    // answers.
    Recorder* later = world.CreateObject("later").AddComponent<Recorder>(journal, "later");
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), later) << "the inactive branch is passed over";
    EXPECT_EQ(world.FindObjectOfType<Recorder>(true), inDeep) << "the first root's tree comes first";
}

}  // namespace
}  // namespace engine
