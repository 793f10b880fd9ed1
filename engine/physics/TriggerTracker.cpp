#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <memory>

#include <box2d/box2d.h>

#include "engine/core/SafeInvoke.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

TriggerTracker::TriggerTracker(const Layers& layerTable) : layers(&layerTable), broadPhase(std::make_unique<b2BroadPhase>()) {}

TriggerTracker::~TriggerTracker() = default;

void TriggerTracker::Update(const std::vector<Collider*>& colliders, bool fromScratch) {
    const bool layersChanged = layers->CollisionChanges() != layerChangesSeen;
    layerChangesSeen = layers->CollisionChanges();
    UpdateCandidates(colliders, fromScratch || layersChanged);
    std::vector<Pair> found = FindOverlaps();
    std::vector<Pair> ended;
    std::vector<Pair> next;
    next.reserve(found.size());
    auto previous = pairs.begin();
    for (const Pair& now : found) {
        for (; previous != pairs.end() && previous->key < now.key; ++previous) {
            ended.push_back(*previous);
        }
        if (previous != pairs.end() && previous->key == now.key) {
            next.push_back(*previous);
            ++previous;
        } else {
            next.push_back(now);
        }
    }
    ended.insert(ended.end(), previous, pairs.end());
    pairs = std::move(next);

    for (const Pair& pair : ended) {
        SendExits(pair);
    }
    std::vector<Seen> seen;
    seen.reserve(pairs.size());
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        seen.push_back({pairs[index].key, index});
    }
    for (const Seen& pair : seen) {
        Touch(pair, true);
        Touch(pair, false);
    }
}

void TriggerTracker::Forget(Collider& collider) {
    if (auto it = shapes.find(&collider); it != shapes.end()) {
        DestroyProxies(it->second);
        shapes.erase(it);
        std::erase_if(candidates, [&](const Candidate& candidate) { return candidate.a == &collider || candidate.b == &collider; });
    }
    std::vector<Pair> ended;
    std::erase_if(pairs, [&](const Pair& pair) {
        if (pair.a != &collider && pair.b != &collider) {
            return false;
        }
        ended.push_back(pair);
        return true;
    });
    for (const Pair& pair : ended) {
        SendExits(pair);
    }
}

void TriggerTracker::UpdateCandidates(const std::vector<Collider*>& colliders, bool fromScratch) {
    if (fromScratch) {
        candidates.clear();
    }
    for (Collider* collider : colliders) {
        auto it = shapes.find(collider);
        if (!collider->IsInSimulation()) {
            if (it != shapes.end()) {
                DestroyProxies(it->second);
            }
            continue;
        }
        Shapes& own = it != shapes.end() ? it->second : shapes[collider];
        const std::vector<b2Fixture*>& fixtures = collider->Fixtures();
        const int layer = collider->GetObject().Layer();
        if (own.proxies.empty() || own.shapeVersion != collider->ShapeVersion() || own.layer != layer) {
            DestroyProxies(own);
            own.shapeVersion = collider->ShapeVersion();
            own.layer = layer;
            for (b2Fixture* fixture : fixtures) {
                own.proxies.push_back(broadPhase->CreateProxy(fixture->GetAABB(0), collider));
            }
            continue;
        }
        for (std::size_t i = 0; i < fixtures.size(); ++i) {
            // Box2D keeps each fixture's box where its body is; a box still inside its enlarged
            // one costs nothing more.
            broadPhase->MoveProxy(own.proxies[i], fixtures[i]->GetAABB(0), b2Vec2_zero);
            if (fromScratch) {
                broadPhase->TouchProxy(own.proxies[i]);
            }
        }
    }
    newCandidates.clear();
    broadPhase->UpdatePairs(this);
    if (newCandidates.empty()) {
        return;
    }
    const auto byKey = [](const Candidate& x, const Candidate& y) { return x.key < y.key; };
    std::sort(newCandidates.begin(), newCandidates.end(), byKey);
    const std::size_t kept = candidates.size();
    candidates.insert(candidates.end(), newCandidates.begin(), newCandidates.end());
    std::inplace_merge(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(kept), candidates.end(), byKey);
    const auto sameKey = [](const Candidate& x, const Candidate& y) { return x.key == y.key; };
    candidates.erase(std::unique(candidates.begin(), candidates.end(), sameKey), candidates.end());
}

void TriggerTracker::AddPair(void* proxyA, void* proxyB) {
    auto* x = static_cast<Collider*>(proxyA);
    auto* y = static_cast<Collider*>(proxyB);
    // A collider's trigger flag never changes without new fixtures, which come with new boxes; its
    // layer not without new boxes either (see UpdateCandidates), nor which layers collide without
    // finding every candidate again.
    if (x == y || (!x->IsTrigger() && !y->IsTrigger()) || !layers->Collide(x->GetObject().Layer(), y->GetObject().Layer())) {
        return;
    }
    Collider* a = x->Id() < y->Id() ? x : y;
    Collider* b = a == x ? y : x;
    newCandidates.push_back({(std::uint64_t{a->Id()} << 32) | b->Id(), a, b});
}

void TriggerTracker::DestroyProxies(Shapes& own) {
    for (const int proxy : own.proxies) {
        broadPhase->DestroyProxy(proxy);
    }
    own.proxies.clear();
}

bool TriggerTracker::BoxesOverlap(const Collider& a, const Collider& b) const {
    const auto ownA = shapes.find(&a);
    const auto ownB = shapes.find(&b);
    if (ownA == shapes.end() || ownB == shapes.end()) {
        return false;
    }
    for (const int x : ownA->second.proxies) {
        for (const int y : ownB->second.proxies) {
            if (broadPhase->TestOverlap(x, y)) {
                return true;
            }
        }
    }
    return false;
}

bool TriggerTracker::ShapesOverlap(const Collider& a, const Collider& b) {
    for (b2Fixture* x : a.Fixtures()) {
        for (b2Fixture* y : b.Fixtures()) {
            if (b2TestOverlap(x->GetAABB(0), y->GetAABB(0)) &&
                b2TestOverlap(x->GetShape(), 0, y->GetShape(), 0, x->GetBody()->GetTransform(), y->GetBody()->GetTransform())) {
                return true;
            }
        }
    }
    return false;
}

std::vector<TriggerTracker::Pair> TriggerTracker::FindOverlaps() {
    std::vector<Pair> found;
    std::erase_if(candidates, [&](const Candidate& candidate) {
        if (!candidate.a->IsInSimulation() || !candidate.b->IsInSimulation() || !BoxesOverlap(*candidate.a, *candidate.b)) {
            return true;
        }
        const Collider& trigger = candidate.a->IsTrigger() ? *candidate.a : *candidate.b;
        const Collider& other = &trigger == candidate.a ? *candidate.b : *candidate.a;
        if (Qualifies(trigger, other) && ShapesOverlap(*candidate.a, *candidate.b)) {
            found.push_back({candidate.key, candidate.a, candidate.b});
        }
        return false;
    });
    return found;
}

bool TriggerTracker::Qualifies(const Collider& trigger, const Collider& other) const {
    if (trigger.AttachedRigidbody() == nullptr && other.AttachedRigidbody() == nullptr) {
        return false;
    }
    return trigger.Body() != other.Body() && layers->Collide(trigger.GetObject().Layer(), other.GetObject().Layer());
}

TriggerTracker::Pair* TriggerTracker::Find(Seen seen) {
    // Handlers only end pairs, so a pair still tracked is where it was seen or before.
    if (seen.index < pairs.size() && pairs[seen.index].key == seen.key) {
        return &pairs[seen.index];
    }
    const std::uint64_t key = seen.key;
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const Pair& pair, std::uint64_t k) { return pair.key < k; });
    return it != pairs.end() && it->key == key ? &*it : nullptr;
}

void TriggerTracker::Touch(Seen seen, bool sideA) {
    Pair* pair = Find(seen);
    if (pair == nullptr) {
        return;
    }
    bool& entered = sideA ? pair->enteredA : pair->enteredB;
    const Contact contact = entered ? Contact::Stay : Contact::Enter;
    entered = true;
    Collider& self = sideA ? *pair->a : *pair->b;
    Collider& other = sideA ? *pair->b : *pair->a;
    Deliver(contact, self, other, Seen{seen.key, static_cast<std::size_t>(pair - pairs.data())});
}

void TriggerTracker::SendExits(const Pair& pair) {
    if (pair.enteredA) {
        Deliver(Contact::Exit, *pair.a, *pair.b, std::nullopt);
    }
    if (pair.enteredB) {
        Deliver(Contact::Exit, *pair.b, *pair.a, std::nullopt);
    }
}

void TriggerTracker::Deliver(Contact contact, Collider& self, Collider& other, std::optional<Seen> live) {
    const std::vector<std::shared_ptr<Component>> components = self.GetObject().Components();
    // Only a handler can end the pair, so it is looked up again only after one ran.
    bool handled = false;
    for (const std::shared_ptr<Component>& component : components) {
        if (handled && live && Find(*live) == nullptr) {
            return;
        }
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        handled = true;
        SafeInvoke([&] {
            switch (contact) {
            case Contact::Enter:
                component->OnTriggerEnter(other);
                break;
            case Contact::Stay:
                component->OnTriggerStay(other);
                break;
            case Contact::Exit:
                component->OnTriggerExit(other);
                break;
            }
        });
    }
}

}  // namespace engine
