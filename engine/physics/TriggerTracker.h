#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class b2BroadPhase;

namespace engine {

class Collider;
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
/// The search is incremental: a broad phase of its own keeps each shape's box enlarged by a margin,
/// so only a shape that left its box is looked at again, and the pairs whose boxes overlap are kept
/// as candidates, unless their layers never collide; each step tests only those exactly. A
/// collider moved to another layer is looked at again, and a change of which layers collide finds
/// the candidates afresh. With the world's caches off they are found afresh every step.
class TriggerTracker {
public:
    explicit TriggerTracker(const Layers& layers);
    ~TriggerTracker();
    TriggerTracker(const TriggerTracker&) = delete;
    TriggerTracker& operator=(const TriggerTracker&) = delete;

    /// Tests the colliders' current poses and reports this step's enters, stays and exits.
    void Update(const std::vector<Collider*>& colliders, bool fromScratch);
    /// Called by the broad phase for a new pair of overlapping boxes.
    void AddPair(void* proxyA, void* proxyB);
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

    /// A collider's shapes in the broad phase, as built for one version of its fixtures.
    struct Shapes {
        std::vector<int> proxies;
        std::uint32_t shapeVersion = 0;
        int layer = 0;
    };
    /// Two colliders whose boxes overlap, the lower id first.
    struct Candidate {
        std::uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
    };

    /// Brings every collider's boxes up to date and adds the new candidates.
    void UpdateCandidates(const std::vector<Collider*>& colliders, bool fromScratch);
    void DestroyProxies(Shapes& shapes);
    /// Whether some box of one overlaps some box of the other.
    bool BoxesOverlap(const Collider& a, const Collider& b) const;
    static bool ShapesOverlap(const Collider& a, const Collider& b);
    /// The candidates that touch now, dropping those whose boxes parted.
    std::vector<Pair> FindOverlaps();
    bool Qualifies(const Collider& trigger, const Collider& other) const;
    /// The pair still tracked, or null.
    Pair* Find(Seen seen);
    /// Enter, or stay once entered, to one side of a pair still tracked.
    void Touch(Seen seen, bool sideA);
    void SendExits(const Pair& pair);
    /// Calls the contact on every enabled behaviour of self's object; with `live`, stops as soon
    /// as that pair is no longer tracked.
    void Deliver(Contact contact, Collider& self, Collider& other, std::optional<Seen> live);

    const Layers* layers;
    std::unique_ptr<b2BroadPhase> broadPhase;
    std::unordered_map<const Collider*, Shapes> shapes;
    // Kept ordered by key.
    std::vector<Candidate> candidates;
    std::vector<Candidate> newCandidates;
    std::vector<Pair> pairs;
    // The layers' collision changes the candidates were found under.
    std::uint64_t layerChangesSeen = 0;
};

}  // namespace engine
