#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A circle around the offset; its world radius is the radius times the larger of the object's
/// absolute x and y scale.
class CircleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    void BuildShapes(ShapeBuilder& builder, Vector2 scale) const override;

    float radius = 0.5f;
};

}  // namespace engine
