#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/TriggerCandidates.h"

namespace engine {

class Collider;
class Component;
class Layers;

/// Finds which trigger colliders overlap which colliders and reports the contacts to the
/// behaviours of both objects. A pair counts when one of its colliders is a trigger, at least one
/// has a rigidbody (any type: Box2D itself pairs up no two non-dynamic bodies, so every pair is
/// tested here), they sit on different bodies and their layers collide.
///
/// Each object's side of a pair hears OnTriggerEnter first, then OnTriggerStay each step, then
/// OnTriggerExit, and only hears an exit after its enter. Within a step exits come first, then
/// the pairs in the order of their colliders' ids, the lower id's object first. A collider that
/// leaves the simulation during a handler takes part in nothing more.
///
/// The search is incremental: the candidates (see TriggerCandidates) are the pairs whose enlarged
/// boxes overlap, and each step tests only those exactly. A change of which layers collide finds
/// the candidates afresh; with the world's caches off they are found afresh every step.
class TriggerTracker {
public:
    explicit TriggerTracker(const Layers& layers);
    ~TriggerTracker();
    TriggerTracker(const TriggerTracker&) = delete;
    TriggerTracker& operator=(const TriggerTracker&) = delete;

    /// Tests the colliders' current poses and reports this step's enters, stays and exits.
    void Update(const std::vector<Collider*>& colliders, bool fromScratch);
    /// Ends every pair of a collider that leaves the simulation: exits go out now, to each side
    /// that heard the enter and is still active.
    void Forget(Collider& collider);

private:
    enum class Contact { Enter, Stay, Exit };
    struct Pair {
        std::uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool enteredA = false;
        bool enteredB = false;
    };
    /// Where a tracked pair was last seen in `pairs`.
    struct Seen {
        std::uint64_t key = 0;
        std::size_t index = 0;
    };

    /// The candidates that touch now, into `found`.
    void FindOverlaps();
    static bool ShapesOverlap(const Collider& a, const Collider& b);
    bool Qualifies(const Collider& trigger, const Collider& other) const;
    /// The pair still tracked, or null.
    Pair* Find(Seen seen);
    /// Enter, or stay once entered, to one side of a pair still tracked.
    void Touch(Seen seen, bool sideA);
    void SendExits(const Pair& pair);
    /// Calls the contact on every enabled behaviour of self's object whose class handles it; with
    /// `live`, stops as soon as that pair is no longer tracked.
    void Deliver(Contact contact, Collider& self, Collider& other, std::optional<Seen> live);

    const Layers* layers;
    TriggerCandidates candidates;
    // Kept ordered by key.
    std::vector<Pair> pairs;
    // This step's pairs, kept for their room.
    std::vector<Pair> found;
    std::vector<Pair> next;
    std::vector<Pair> ended;
    std::vector<Seen> touchOrder;
    // The components each Deliver under way calls, its own stretch at the end: a handler may
    // deliver more, or add or remove components, while the ones before it still wait.
    std::vector<std::shared_ptr<Component>> delivering;
    // The layers' collision changes the candidates were found under.
    std::uint64_t layerChangesSeen = 0;
};

}  // namespace engine
