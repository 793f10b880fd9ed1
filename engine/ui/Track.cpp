/*
 * Converts both ways between positions and fractions along a track: canvas points become
 * fractions, and fractions become anchors. Both conversions measure from the rectangle's minimum
 * edge and then mirror for reversed directions, so they agree on where a fraction lies.
 */
#include "engine/ui/Track.h"

#include "engine/core/MathUtil.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

namespace engine {

int Track::Axis(TrackDirection direction) {
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? 0 : 1;
}

bool Track::IsReversed(TrackDirection direction) {
    return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
}

float Track::FractionAt(const RectTransform& track, Vector2 canvasPoint, TrackDirection direction) {
    const int axis = Axis(direction);
    const Vector2 local = track.ToCanvas().Inverse().Apply(canvasPoint);
    const Rect rect = track.LocalRect();
    const float length = AxisOf(rect.Size(), axis);
    // A collapsed track would divide by zero, so it gives 0 in every direction, reversed ones
    // included.
    if (length <= 0.0f) {
        return 0.0f;
    }
    const float fraction = MathUtil::Clamp01((AxisOf(local, axis) - AxisOf(rect.Min(), axis)) / length);
    return IsReversed(direction) ? 1.0f - fraction : fraction;
}

void Track::Span(RectTransform& rect, TrackDirection direction, float from, float to) {
    const int axis = Axis(direction);
    Vector2 min = rect.AnchorMin();
    Vector2 max = rect.AnchorMax();
    // Mirroring also swaps the ends, which keeps min below max: 0 to 0.3 from right to left
    // becomes anchors 0.7 to 1.
    AxisOf(min, axis) = IsReversed(direction) ? 1.0f - to : from;
    AxisOf(max, axis) = IsReversed(direction) ? 1.0f - from : to;
    if (min != rect.AnchorMin() || max != rect.AnchorMax()) {
        rect.SetAnchors(min, max);
    }
}

}  // namespace engine
