#pragma once

#include "engine/physics/OutlineCollider.h"

namespace engine {

/// A filled polygon through its points, convex or not, in either winding; the outline must not
/// cross itself. Fewer than 3 points make no shape.
class PolygonCollider : public OutlineCollider {
private:
    void BuildShapes(ShapeBuilder& builder, Vector2 scale) const override;
};

}  // namespace engine
