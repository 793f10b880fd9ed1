/*
 * Stores the points of a line and draws them as a polyline whose width and colour run from a start
 * to an end value. Indexed access goes through `IsValidIndex`, which logs a bad index; the write
 * is then dropped and the read gives a default vector. `Draw` measures the line first, then adds
 * each point with its share of the length.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"

namespace engine {

// A negative count empties the line; shrinking drops points from the end and keeps the rest.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

bool LineRenderer::IsValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < PositionCount()) {
        return true;
    }
    Log::Error(std::string("[LineRenderer] ") + operation + " index " + std::to_string(index) +
               " is out of range (position count " + std::to_string(PositionCount()) + ")");
    return false;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (IsValidIndex(index, "SetPosition")) {
        positions[static_cast<std::size_t>(index)] = position;
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    return IsValidIndex(index, "GetPosition") ? positions[static_cast<std::size_t>(index)] : Vector3{};
}

void LineRenderer::SetPositions(std::span<const Vector3> points) { positions.assign(points.begin(), points.end()); }

void LineRenderer::Draw(const CameraView& view, IRenderer& renderer) {
    if (positions.size() < 2) {
        return;
    }
    float total = 0.0f;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        total += Vector3::Distance(positions[i - 1], positions[i]);
    }
    const Color tint = PropertyColor("_Color", Color::White());
    polyline.Clear();
    float along = 0.0f;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i > 0) {
            along += Vector3::Distance(positions[i - 1], positions[i]);
        }
        // The blend follows length, not point number: points at 0, 1 and 4 get t = 0, 0.25 and 1,
        // so widths from 2 to 6 give 3 in the middle. When all points coincide, t stays 0 and the
        // division is avoided.
        const float t = total > 0.0f ? along / total : 0.0f;
        // Lengths were taken from the stored points; only the drawn position goes through the
        // transform.
        const Vector3 world = useWorldSpace ? positions[i] : GetTransform().TransformPoint(positions[i]);
        polyline.Add(view, world, MathUtil::Lerp(startWidth, endWidth, t), Color::Lerp(startColor, endColor, t) * tint);
    }
    polyline.Draw(renderer, Blend());
}

}  // namespace engine
