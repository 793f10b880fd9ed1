#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void CircleCollider::SetRadius(float value) {
    radius = value;
    MarkShapeChanged();
}

void CircleCollider::BuildShapes(ShapeBuilder& builder, Vector2 scale) const {
    builder.AddCircle(Scaled(Offset(), scale), radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace engine
