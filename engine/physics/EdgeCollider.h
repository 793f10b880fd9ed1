#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// An open line through the given local points (plus the offset), solid from both sides; it has
/// no inside, so a cast never starts in it. Fewer than 2 points make no shape.
class EdgeCollider : public Collider {
public:
    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value);

private:
    void BuildShapes(ShapeBuilder& builder, Vector2 scale) const override;

    std::vector<Vector2> points;
};

}  // namespace engine
