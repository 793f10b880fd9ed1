#pragma once

namespace engine {

/// Where content sits in a rectangle: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// 0, 0.5 or 1 from the left for the anchor's column.
constexpr float HorizontalFraction(TextAnchor anchor) { return static_cast<int>(anchor) % 3 * 0.5f; }
/// 0, 0.5 or 1 from the bottom for the anchor's row.
constexpr float VerticalFraction(TextAnchor anchor) { return 1.0f - static_cast<int>(anchor) / 3 * 0.5f; }

}  // namespace engine
