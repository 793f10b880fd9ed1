#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A rectangle of the given size around the offset, in the object's local axes (it turns and
/// scales with the object).
class BoxCollider : public Collider {
public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

private:
    void BuildShapes(ShapeBuilder& builder, Vector2 scale) const override;

    Vector2 size{1.0f, 1.0f};
};

}  // namespace engine
