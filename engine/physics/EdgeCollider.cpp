#include "engine/physics/EdgeCollider.h"

#include <cstddef>

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void EdgeCollider::SetPoints(std::vector<Vector2> value) {
    points = std::move(value);
    MarkShapeChanged();
}

void EdgeCollider::BuildShapes(ShapeBuilder& builder, Vector2 scale) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        builder.AddEdge(Scaled(points[i - 1] + Offset(), scale), Scaled(points[i] + Offset(), scale));
    }
}

}  // namespace engine
