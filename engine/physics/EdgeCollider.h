#pragma once

#include "engine/physics/OutlineCollider.h"

namespace engine {

/// An open line through its points, solid from both sides; it has no inside, so a cast never
/// starts in it. Fewer than 2 points make no shape.
class EdgeCollider : public OutlineCollider {
private:
    void BuildShapes(ShapeBuilder& builder, Vector2 scale) const override;
};

}  // namespace engine
