#pragma once

#include <box2d/box2d.h>

namespace engine {

/// A body whose object moved since the last sync, so that its broad-phase entries are out of
/// date: a query meets its fixtures at `transform`, the place the next sync will push it to.
struct UnsyncedBody {
    b2Body* body = nullptr;
    b2Transform transform;
};

}  // namespace engine
