#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <memory>

#include <box2d/box2d.h>

#include "engine/core/SafeInvoke.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

namespace {

// Whether one fixture is a circle whose centre lies inside the other, a polygon, each placed as
// given. Then they overlap, and the exact test, a search for the distance between the two, could
// only say so: its answer is within float error of none, and the polygon's skin alone is thicker
// than that.
bool CircleCentreInPolygon(const b2Fixture& x, const b2Transform& placedX, const b2Fixture& y, const b2Transform& placedY) {
    const bool circleFirst = x.GetType() == b2Shape::e_circle;
    const b2Fixture& circle = circleFirst ? x : y;
    const b2Fixture& polygon = circleFirst ? y : x;
    if (circle.GetType() != b2Shape::e_circle || polygon.GetType() != b2Shape::e_polygon) {
        return false;
    }
    const auto& round = *static_cast<const b2CircleShape*>(circle.GetShape());
    const auto& sides = *static_cast<const b2PolygonShape*>(polygon.GetShape());
    const b2Vec2 centre = b2MulT(circleFirst ? placedY : placedX, b2Mul(circleFirst ? placedX : placedY, round.m_p));
    for (int i = 0; i < sides.m_count; ++i) {
        if (b2Dot(sides.m_normals[i], centre - sides.m_vertices[i]) > 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace

TriggerTracker::TriggerTracker(const Layers& layerTable) : layers(&layerTable), candidates(layerTable) {}

TriggerTracker::~TriggerTracker() = default;

void TriggerTracker::Update(const std::vector<Collider*>& colliders, bool fromScratch) {
    const bool layersChanged = layers->CollisionChanges() != layerChangesSeen;
    layerChangesSeen = layers->CollisionChanges();
    candidates.Update(colliders, fromScratch || layersChanged);
    FindOverlaps();
    ended.clear();
    next.clear();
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
    pairs.swap(next);

    for (const Pair& pair : ended) {
        SendExits(pair);
    }
    touchOrder.clear();
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        touchOrder.push_back({pairs[index].key, index});
    }
    for (const Seen& pair : touchOrder) {
        Touch(pair, true);
        Touch(pair, false);
    }
}

void TriggerTracker::Forget(Collider& collider) {
    candidates.Forget(collider);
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

bool TriggerTracker::ShapesOverlap(const Collider& a, const Collider& b) {
    // Where the shapes stand: a body's move may still wait out of Box2D (see PhysicsBody).
    const b2Transform placedA = a.Body()->ShapeTransform();
    const b2Transform placedB = b.Body()->ShapeTransform();
    for (b2Fixture* x : a.Fixtures()) {
        for (b2Fixture* y : b.Fixtures()) {
            if (b2TestOverlap(a.Body()->FixtureBox(*x), b.Body()->FixtureBox(*y)) &&
                (CircleCentreInPolygon(*x, placedA, *y, placedB) || b2TestOverlap(x->GetShape(), 0, y->GetShape(), 0, placedA, placedB))) {
                return true;
            }
        }
    }
    return false;
}

void TriggerTracker::FindOverlaps() {
    found.clear();
    for (const TriggerCandidates::Candidate& candidate : candidates.All()) {
        const Collider& trigger = candidate.a->IsTrigger() ? *candidate.a : *candidate.b;
        const Collider& other = &trigger == candidate.a ? *candidate.b : *candidate.a;
        if (Qualifies(trigger, other) && ShapesOverlap(*candidate.a, *candidate.b)) {
            found.push_back({candidate.key, candidate.a, candidate.b});
        }
    }
}

bool TriggerTracker::Qualifies(const Collider& trigger, const Collider& other) const {
    // A candidate found while one of the two was a trigger stays one until its boxes part.
    if (!trigger.IsTrigger() || (trigger.AttachedRigidbody() == nullptr && other.AttachedRigidbody() == nullptr)) {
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
    const unsigned callback = contact == Contact::Enter  ? CallbackMask::TriggerEnter
                              : contact == Contact::Stay ? CallbackMask::TriggerStay
                                                         : CallbackMask::TriggerExit;
    // Most objects have no handler for a stay: they need no list of their own.
    const std::size_t first = delivering.size();
    for (const std::shared_ptr<Component>& component : self.GetObject().Components()) {
        if (component->Overrides(callback)) {
            delivering.push_back(component);
        }
    }
    const std::size_t end = delivering.size();
    // Only a handler can end the pair, so it is looked up again only after one ran.
    bool handled = false;
    for (std::size_t i = first; i < end; ++i) {
        if (handled && live && Find(*live) == nullptr) {
            break;
        }
        // Not a reference into `delivering`, which a handler's own deliveries may move.
        Component& component = *delivering[i];
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        handled = true;
        SafeInvoke([&] {
            switch (contact) {
            case Contact::Enter:
                component.OnTriggerEnter(other);
                break;
            case Contact::Stay:
                component.OnTriggerStay(other);
                break;
            case Contact::Exit:
                component.OnTriggerExit(other);
                break;
            }
        });
    }
    delivering.resize(first);
}

}  // namespace engine
