#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A collider shaped by a list of points in the object's local space (the offset added).
class OutlineCollider : public Collider {
public:
    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value);

protected:
    /// The points with the offset added, under the object's scale.
    std::vector<Vector2> ScaledPoints(Vector2 scale) const;

private:
    std::vector<Vector2> points;
};

}  // namespace engine
