#pragma once

#include <deque>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldPolyline.h"

namespace engine {

/// A trail behind its moving object: each frame at drawing time (after the frame's updates),
/// while emitting, the object's position is added when it has moved at least `minVertexDistance`
/// from the last point; points older than `time` seconds of scaled time drop off. Width and colour blend from start (the
/// object) to end (the oldest point) by age.
class TrailRenderer : public Renderer {
public:
    float time = 0.2f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float minVertexDistance = 0.1f;
    bool emitting = true;

    /// Drops every point.
    void Clear() { points.clear(); }
    int PositionCount() const { return static_cast<int>(points.size()); }

    void Draw(const CameraView& view, IRenderer& renderer) override;

private:
    void Sample(float now);

    struct TrailPoint {
        Vector3 position;
        float born = 0.0f;
    };

    std::deque<TrailPoint> points;
    WorldPolyline polyline;
};

}  // namespace engine
