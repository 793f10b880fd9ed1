/*
 * Precomputes what Clears needs from a segment; one of zero length gets length 0, so only its box
 * can clear.
 */
#include "engine/physics/SegmentClearance.h"

#include <algorithm>

namespace engine {

SegmentClearance::SegmentClearance(Vector2 start, Vector2 end)
    : from(start),
      lower{std::min(start.x, end.x), std::min(start.y, end.y)},
      upper{std::max(start.x, end.x), std::max(start.y, end.y)},
      across{start.y - end.y, end.x - start.x},
      length(across.Magnitude()) {}

}  // namespace engine
