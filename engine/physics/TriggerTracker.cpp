#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <memory>

#include <box2d/box2d.h>

#include "engine/core/SafeInvoke.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixtureVisitor.h"
#include "engine/physics/Layers.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

void TriggerTracker::Update(const std::vector<Collider*>& colliders) {
    std::vector<Pair> found = FindOverlaps(colliders);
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

std::vector<TriggerTracker::Pair> TriggerTracker::FindOverlaps(const std::vector<Collider*>& colliders) const {
    std::vector<Pair> found;
    for (Collider* trigger : colliders) {
        if (!trigger->IsTrigger() || !trigger->IsInSimulation()) {
            continue;
        }
        for (b2Fixture* fixture : trigger->Fixtures()) {
            FixtureVisitor::InBox(*world, fixture->GetAABB(0), [&](b2Fixture& candidate) {
                Collider& other = ShapeBuilder::OwnerOf(candidate);
                // Two triggers find each other: the pair is tested from the lower id's side only.
                if (&other == trigger || (other.IsTrigger() && other.Id() < trigger->Id()) || !Qualifies(*trigger, other)) {
                    return;
                }
                if (!b2TestOverlap(fixture->GetShape(), 0, candidate.GetShape(), 0, fixture->GetBody()->GetTransform(),
                                   candidate.GetBody()->GetTransform())) {
                    return;
                }
                const bool triggerFirst = trigger->Id() < other.Id();
                Collider* a = triggerFirst ? trigger : &other;
                Collider* b = triggerFirst ? &other : trigger;
                found.push_back({(std::uint64_t{a->Id()} << 32) | b->Id(), a, b});
            });
        }
    }
    std::sort(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    found.erase(std::unique(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }), found.end());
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
