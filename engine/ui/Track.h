#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

/// Which way a slider or scrollbar grows.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// The track of a slider or scrollbar: fractions along a rectangle in one direction.
class Track {
public:
    /// 0 for horizontal directions, 1 for vertical ones.
    static int Axis(TrackDirection direction);
    static bool IsReversed(TrackDirection direction);
    /// Where a canvas point lies along the track rectangle, clamped to 0..1.
    static float FractionAt(const RectTransform& track, Vector2 canvasPoint, TrackDirection direction);
    /// Anchors `rect` to cover fractions `from`..`to` of its parent along the track; the other
    /// axis is left as it is.
    static void Span(RectTransform& rect, TrackDirection direction, float from, float to);
};

}  // namespace engine
