/*
 * Hands the outline's points, scaled, to the shape builder as one polygon.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void PolygonCollider::BuildShapes(ShapeBuilder& builder, Vector2 scale) const { builder.AddPolygon(ScaledPoints(scale)); }

}  // namespace engine
