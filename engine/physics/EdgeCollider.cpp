#include "engine/physics/EdgeCollider.h"

#include <cstddef>

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void EdgeCollider::BuildShapes(ShapeBuilder& builder, Vector2 scale) const {
    const std::vector<Vector2> points = ScaledPoints(scale);
    for (std::size_t i = 1; i < points.size(); ++i) {
        builder.AddEdge(points[i - 1], points[i]);
    }
}

}  // namespace engine
