/*
 * Builds small physics worlds for tests and reads query results back as names. Circle and Box go
 * through Object, which creates and places the scene object before the collider is added; Body
 * then puts a rigidbody on the object of an existing component. The references handed out belong
 * to the scene's world, so the PhysicsScene has to outlive their use.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// A world whose every frame runs exactly one physics step of 0.02 s.
struct PhysicsScene {
    World world{std::make_unique<SimulatedClock>(0.02)};
    // Must stay declared after world: members are initialised in declaration order, and this
    // initialiser calls into world.
    PhysicsWorld& physics = world.AddSystem<PhysicsWorld>();

    SceneObject& Object(std::string name, Vector2 position) {
        SceneObject& object = world.CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        return object;
    }
    CircleCollider& Circle(std::string name, Vector2 position, float radius, bool trigger = false) {
        auto* circle = Object(std::move(name), position).AddComponent<CircleCollider>();
        circle->SetRadius(radius);
        circle->SetTrigger(trigger);
        return *circle;
    }
    BoxCollider& Box(std::string name, Vector2 position, Vector2 size, bool trigger = false) {
        auto* box = Object(std::move(name), position).AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return *box;
    }
    static Rigidbody& Body(Component& on, RigidbodyType type) {
        auto* body = on.GetObject().AddComponent<Rigidbody>();
        body->SetBodyType(type);
        return *body;
    }
};

// Names of the colliders' objects, in the order given.
template <class Hits>
std::vector<std::string> NamesOf(const Hits& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) {
        // Hits that carry a collider member are named through it; otherwise the element itself is
        // used as the pointer to the collider.
        if constexpr (requires { hit.collider; }) {
            names.push_back(hit.collider->Name());
        } else {
            names.push_back(hit->Name());
        }
    }
    return names;
}

}  // namespace engine
