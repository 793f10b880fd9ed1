/*
 * Keeps the outline's points unscaled, marks the shape changed when they are replaced, and adds
 * the offset before scaling a fresh copy.
 */
#include "engine/physics/OutlineCollider.h"

namespace engine {

void OutlineCollider::SetPoints(std::vector<Vector2> value) {
    points = std::move(value);
    MarkShapeChanged();
}

std::vector<Vector2> OutlineCollider::ScaledPoints(Vector2 scale) const {
    std::vector<Vector2> scaled;
    scaled.reserve(points.size());
    for (Vector2 point : points) {
        scaled.push_back(Scaled(point + Offset(), scale));
    }
    return scaled;
}

}  // namespace engine
