#include "engine/physics/LayerContactFilter.h"

#include <box2d/box2d.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

bool LayerContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    if (fixtureA->IsSensor() || fixtureB->IsSensor()) {
        return false;
    }
    return layers->Collide(ShapeBuilder::OwnerOf(*fixtureA).GetObject().Layer(), ShapeBuilder::OwnerOf(*fixtureB).GetObject().Layer());
}

}  // namespace engine
