/*
 * Samples the object's position at drawing time, expires old points and rebuilds the whole
 * polyline from those left. Expiry runs even when not emitting, so a stopped trail still shrinks
 * away.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::Sample(float now) {
    // Points are appended in time order, so the oldest is at the front and the loop can stop at
    // the first young one.
    while (!points.empty() && now - points.front().born > time) {
        points.pop_front();
    }
    if (!emitting) {
        return;
    }
    const Vector3 position = GetTransform().Position();
    if (points.empty() || Vector3::Distance(points.back().position, position) >= minVertexDistance) {
        points.push_back({position, now});
    }
}

void TrailRenderer::Draw(const CameraView& view, IRenderer& renderer) {
    const float now = Time::Now();
    Sample(now);
    const Vector3 head = GetTransform().Position();
    // The object may have moved less than the minimum distance since the last point; a temporary
    // end point keeps the trail attached to it without being stored.
    const bool withHead = emitting && !points.empty() && !(points.back().position == head);
    if (points.size() + (withHead ? 1 : 0) < 2) {
        return;
    }
    const Color tint = PropertyColor("_Color", Color::White());
    const auto add = [&](Vector3 position, float born) {
        // With a time of 0.2, a point 0.05 seconds old gets t = 0.25.
        const float t = time > 0.0f ? MathUtil::Clamp01((now - born) / time) : 1.0f;
        polyline.Add(view, position, MathUtil::Lerp(startWidth, endWidth, t), Color::Lerp(startColor, endColor, t) * tint);
    };
    polyline.Clear();
    for (const TrailPoint& point : points) {
        add(point.position, point.born);
    }
    if (withHead) {
        add(head, now);
    }
    polyline.Draw(renderer, Blend());
}

}  // namespace engine
