#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A filled polygon through the given local points (plus the offset), convex or not, in either
/// winding; the outline must not cross itself. Fewer than 3 points make no shape.
class PolygonCollider : public Collider {
public:
    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value);

private:
    void BuildShapes(ShapeBuilder& builder, Vector2 scale) const override;

    std::vector<Vector2> points;
};

}  // namespace engine
