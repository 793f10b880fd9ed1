#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <box2d/b2_math.h>

#include "engine/physics/Layers.h"

class b2DynamicTree;

namespace engine {

class Collider;

/// The pairs of colliders that may touch, for the trigger search: two colliders whose layers
/// collide, at least one of them a trigger, whose boxes overlap. Each shape's box is its own
/// enlarged by a margin and by the last step's move ahead of it, so only a shape that leaves its
/// box is looked at again. The boxes sit in one tree per layer and kind (trigger or solid), and a
/// renewed box is looked for only in the trees that can pair with it: a solid's only among
/// triggers.
///
/// A collider's boxes are built anew, and their pairs looked for, when its fixtures, layer or kind
/// change; a pair found before such a change stays until its boxes part, so the caller still tests
/// layers and kinds. A change of which layers collide has to be searched from scratch.
class TriggerCandidates {
public:
    struct Entry;
    /// Two colliders whose boxes overlap, the lower id first, with their entries here.
    struct Candidate {
        std::uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        const Entry* boxesA = nullptr;
        const Entry* boxesB = nullptr;
    };

    explicit TriggerCandidates(const Layers& layers);
    ~TriggerCandidates();
    TriggerCandidates(const TriggerCandidates&) = delete;
    TriggerCandidates& operator=(const TriggerCandidates&) = delete;

    /// Brings every collider's boxes up to date, adds the pairs whose boxes came to overlap and
    /// drops those whose boxes parted. From scratch, every box and pair is found anew.
    void Update(const std::vector<Collider*>& colliders, bool fromScratch);
    /// Drops the boxes and pairs of a collider that leaves the simulation.
    void Forget(const Collider& collider);
    /// Ordered by key.
    const std::vector<Candidate>& All() const { return candidates; }

    /// Called by a tree for each box that overlaps the one looked for.
    bool QueryCallback(int proxy);

private:
    struct Box {
        int proxy = 0;
        b2Vec2 lastCentre = b2Vec2_zero;
    };

public:
    /// A collider's boxes, as built for one version of its fixtures, layer and kind.
    struct Entry {
        Collider* collider = nullptr;
        std::vector<Box> boxes;
        std::uint32_t shapeVersion = 0;
        int group = 0;
        // The last update that renewed or dropped a box.
        std::uint64_t changedIn = 0;
    };

private:
    // A trigger and a solid group for each layer.
    static constexpr int Groups = 2 * Layers::MaxLayers;
    static int GroupOf(int layer, bool trigger) { return 2 * layer + (trigger ? 1 : 0); }

    void Clear();
    /// Brings one collider's boxes up to its shapes, noting the renewed ones.
    void Refresh(Collider& collider, Entry& entry);
    void Build(Collider& collider, Entry& entry);
    void DestroyBoxes(Entry& entry);
    b2DynamicTree& Tree(int group);
    /// Looks in the trees that can pair with it for the partners of every renewed box.
    void FindNewPairs();
    void MergeNewPairs();
    bool BoxesOverlap(const Entry& a, const Entry& b) const;

    const Layers* layers;
    std::uint64_t updates = 0;
    std::array<std::unique_ptr<b2DynamicTree>, Groups> trees;
    // The groups with a tree, in the order they got one.
    std::vector<int> builtGroups;
    std::unordered_map<const Collider*, Entry> entries;
    // Kept ordered by key.
    std::vector<Candidate> candidates;
    std::vector<Candidate> newCandidates;
    std::vector<Candidate> merged;
    // The boxes renewed this step: their entry and proxy.
    std::vector<std::pair<Entry*, int>> renewed;
    // While a tree is searched: which, and for whom.
    const b2DynamicTree* searched = nullptr;
    const Entry* seeker = nullptr;
};

}  // namespace engine
