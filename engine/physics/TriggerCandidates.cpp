/*
 * Keeps a key-ordered list of collider pairs whose enlarged boxes overlap, carried over from step
 * to step. Update refreshes the colliders' boxes, which fills `renewed`; FindNewPairs then queries
 * the trees with those boxes, the trees answer through QueryCallback, and MergeNewPairs folds the
 * finds into `candidates` before parted pairs are dropped. Pairs and tree proxies hold raw Entry
 * pointers, which survive a rehash because unordered_map does not move its elements; Forget
 * therefore removes an entry's pairs and boxes before erasing it.
 */
#include "engine/physics/TriggerCandidates.h"

#include <algorithm>
#include <iterator>

#include <box2d/box2d.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

namespace {

// What a shape may move before its box is renewed. Falling fruit and flying orbs keep going the
// way they went, so the box reaches further ahead of them, but not across the field for a shape
// that jumped (a pooled object's spawn).
constexpr float Margin = 0.5f;
constexpr float Ahead = 4.0f;
constexpr float MostAhead = 2.0f;

b2AABB Enlarged(const b2AABB& shape, b2Vec2 move) {
    b2AABB box;
    box.lowerBound = shape.lowerBound - b2Vec2(Margin, Margin);
    box.upperBound = shape.upperBound + b2Vec2(Margin, Margin);
    const auto stretch = [](float& lower, float& upper, float step) {
        // A step of 0.3 extends the box by 1.2, while a step of 3 would give 12 and is held to 2.
        // Only the side the shape moves towards grows.
        const float reach = std::clamp(Ahead * step, -MostAhead, MostAhead);
        (reach < 0.0f ? lower : upper) += reach;
    };
    stretch(box.lowerBound.x, box.upperBound.x, move.x);
    stretch(box.lowerBound.y, box.upperBound.y, move.y);
    return box;
}

}  // namespace

TriggerCandidates::TriggerCandidates(const Layers& layerTable) : layers(&layerTable) {}

TriggerCandidates::~TriggerCandidates() = default;

void TriggerCandidates::Update(const std::vector<Collider*>& colliders, bool fromScratch) {
    if (fromScratch) {
        Clear();
    }
    // Raised before the refreshes, so that a `changedIn` stamped during this update equals it in
    // the check at the end.
    ++updates;
    renewed.clear();
    for (Collider* collider : colliders) {
        // A collider seen for the first time gets an entry with no boxes, which makes Refresh
        // build them.
        auto [it, added] = entries.try_emplace(collider);
        it->second.collider = collider;
        Refresh(*collider, it->second);
    }
    FindNewPairs();
    MergeNewPairs();
    // Pairs whose boxes both stayed still still overlap.
    std::erase_if(candidates, [&](const Candidate& candidate) {
        return (candidate.boxesA->changedIn == updates || candidate.boxesB->changedIn == updates) &&
               !BoxesOverlap(*candidate.boxesA, *candidate.boxesB);
    });
}

void TriggerCandidates::Forget(const Collider& collider) {
    const auto it = entries.find(&collider);
    if (it == entries.end()) {
        return;
    }
    const Entry* entry = &it->second;
    std::erase_if(candidates, [&](const Candidate& candidate) { return candidate.boxesA == entry || candidate.boxesB == entry; });
    DestroyBoxes(it->second);
    entries.erase(it);
}

bool TriggerCandidates::QueryCallback(int proxy) {
    const auto* found = static_cast<const Entry*>(searched->GetUserData(proxy));
    // A trigger's own boxes can lie in a tree it searches. Returning true passes over them and
    // lets the query go on.
    if (found == seeker) {
        return true;
    }
    // Putting the lower id in the upper 32 bits gives a pair the same key from either side: ids 3
    // and 7 give (3 << 32) | 7 whichever is the seeker.
    const bool seekerFirst = seeker->collider->Id() < found->collider->Id();
    const Entry* a = seekerFirst ? seeker : found;
    const Entry* b = seekerFirst ? found : seeker;
    newCandidates.push_back({(std::uint64_t{a->collider->Id()} << 32) | b->collider->Id(), a->collider, b->collider, a, b});
    return true;
}

void TriggerCandidates::Clear() {
    for (auto& [collider, entry] : entries) {
        DestroyBoxes(entry);
    }
    entries.clear();
    candidates.clear();
}

void TriggerCandidates::Refresh(Collider& collider, Entry& entry) {
    const int layer = collider.GetObject().Layer();
    // A layer out of range collides with none.
    if (!collider.IsInSimulation() || layer < 0 || layer >= Layers::MaxLayers) {
        DestroyBoxes(entry);
        return;
    }
    const int group = GroupOf(layer, collider.IsTrigger());
    // Boxes match fixtures by index, so changed fixtures need a rebuild; a changed group needs one
    // because the proxies belong to the old group's tree.
    if (entry.boxes.empty() || entry.shapeVersion != collider.ShapeVersion() || entry.group != group) {
        // Has to run while `entry.group` still names the tree that holds the old proxies.
        DestroyBoxes(entry);
        entry.shapeVersion = collider.ShapeVersion();
        entry.group = group;
        Build(collider, entry);
        return;
    }
    b2DynamicTree& tree = *trees[static_cast<std::size_t>(group)];
    const std::vector<b2Fixture*>& fixtures = collider.Fixtures();
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        // Each fixture's box where its body's shapes stand.
        const b2AABB& shape = collider.Body()->FixtureBox(*fixtures[i]);
        Box& box = entry.boxes[i];
        const b2Vec2 centre = shape.GetCenter();
        const b2Vec2 move = centre - box.lastCentre;
        // Recorded even when the box is kept, so `move` covers one update's motion and not all of
        // it since the last renewal.
        box.lastCentre = centre;
        if (!tree.GetFatAABB(box.proxy).Contains(shape)) {
            // Enlarged has already stretched the box along the move, so the tree gets no
            // displacement to predict from.
            tree.MoveProxy(box.proxy, Enlarged(shape, move), b2Vec2_zero);
            renewed.emplace_back(&entry, box.proxy);
            entry.changedIn = updates;
        }
    }
}

void TriggerCandidates::Build(Collider& collider, Entry& entry) {
    b2DynamicTree& tree = Tree(entry.group);
    for (b2Fixture* fixture : collider.Fixtures()) {
        const b2AABB& shape = collider.Body()->FixtureBox(*fixture);
        const int proxy = tree.CreateProxy(Enlarged(shape, b2Vec2_zero), &entry);
        entry.boxes.push_back({proxy, shape.GetCenter()});
        renewed.emplace_back(&entry, proxy);
    }
    entry.changedIn = updates;
}

void TriggerCandidates::DestroyBoxes(Entry& entry) {
    if (entry.boxes.empty()) {
        return;
    }
    for (const Box& box : entry.boxes) {
        trees[static_cast<std::size_t>(entry.group)]->DestroyProxy(box.proxy);
    }
    entry.boxes.clear();
    // The stamp makes Update test this entry's pairs again; if no boxes were built since, they
    // overlap nothing and the pairs go.
    entry.changedIn = updates;
}

// A group's tree is made on first use and kept even when it empties, so each group enters
// `builtGroups` once.
b2DynamicTree& TriggerCandidates::Tree(int group) {
    std::unique_ptr<b2DynamicTree>& tree = trees[static_cast<std::size_t>(group)];
    if (tree == nullptr) {
        tree = std::make_unique<b2DynamicTree>();
        builtGroups.push_back(group);
    }
    return *tree;
}

void TriggerCandidates::FindNewPairs() {
    newCandidates.clear();
    for (const auto& [entry, proxy] : renewed) {
        const b2AABB& box = trees[static_cast<std::size_t>(entry->group)]->GetFatAABB(proxy);
        // Undoes GroupOf: group 7 is layer 3 (7 / 2) and a trigger (7 % 2 is 1).
        const int layer = entry->group / 2;
        const bool trigger = entry->group % 2 != 0;
        seeker = entry;
        for (const int group : builtGroups) {
            const bool otherTrigger = group % 2 != 0;
            if ((!trigger && !otherTrigger) || !layers->Collide(layer, group / 2)) {
                continue;
            }
            // The callback receives only a proxy number, so the tree it belongs to and the seeker
            // are handed over in members.
            searched = trees[static_cast<std::size_t>(group)].get();
            searched->Query(this, box);
        }
    }
}

void TriggerCandidates::MergeNewPairs() {
    if (newCandidates.empty()) {
        return;
    }
    // A pair whose boxes were both renewed is found from each side.
    const auto byKey = [](const Candidate& x, const Candidate& y) { return x.key < y.key; };
    const auto sameKey = [](const Candidate& x, const Candidate& y) { return x.key == y.key; };
    std::sort(newCandidates.begin(), newCandidates.end(), byKey);
    newCandidates.erase(std::unique(newCandidates.begin(), newCandidates.end(), sameKey), newCandidates.end());
    merged.clear();
    // Needs both lists sorted by key. A pair already known can be found again when one of its
    // boxes is renewed; set_union then keeps the one from `candidates`.
    std::set_union(candidates.begin(), candidates.end(), newCandidates.begin(), newCandidates.end(), std::back_inserter(merged), byKey);
    candidates.swap(merged);
}

bool TriggerCandidates::BoxesOverlap(const Entry& a, const Entry& b) const {
    for (const Box& x : a.boxes) {
        for (const Box& y : b.boxes) {
            if (b2TestOverlap(trees[static_cast<std::size_t>(a.group)]->GetFatAABB(x.proxy),
                              trees[static_cast<std::size_t>(b.group)]->GetFatAABB(y.proxy))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace engine
