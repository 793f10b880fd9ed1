#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// A corner of a polygon being clipped: a position and the texture coordinates that go with it.
struct ClipVertex {
    Vector2 position;
    Vector2 uv;
};

}  // namespace engine
