#include "engine/physics/BoxCollider.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void BoxCollider::SetSize(Vector2 value) {
    size = value;
    MarkShapeChanged();
}

void BoxCollider::BuildShapes(ShapeBuilder& builder, Vector2 scale) const {
    builder.AddBox(Scaled(Offset(), scale), Scaled(size, scale));
}

}  // namespace engine
