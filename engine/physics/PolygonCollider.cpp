#include "engine/physics/PolygonCollider.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void PolygonCollider::SetPoints(std::vector<Vector2> value) {
    points = std::move(value);
    MarkShapeChanged();
}

void PolygonCollider::BuildShapes(ShapeBuilder& builder, Vector2 scale) const {
    std::vector<Vector2> outline;
    outline.reserve(points.size());
    for (Vector2 point : points) {
        outline.push_back(Scaled(point + Offset(), scale));
    }
    builder.AddPolygon(outline);
}

}  // namespace engine
