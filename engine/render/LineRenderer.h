#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldPolyline.h"

namespace engine {

/// A line through its positions. Width and colour blend from start to end along the line's length.
class LineRenderer : public Renderer {
public:
    /// World units.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    /// True: positions are world points; false: points in the object's local space.
    bool useWorldSpace = true;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    /// An index outside 0..count−1 is an error, logged, that changes nothing.
    void SetPosition(int index, Vector3 position);
    /// The point, or the origin (and an error logged) outside 0..count−1.
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> points);

    void Draw(const CameraView& view, IRenderer& renderer) override;

private:
    bool IsValidIndex(int index, const char* operation) const;

    std::vector<Vector3> positions;
    WorldPolyline polyline;
};

}  // namespace engine
