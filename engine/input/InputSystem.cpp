/*
 * Samples the input against the precise real clock, then hands each focus change to the world in
 * order.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

InputSystem::InputSystem(World& world_) : world(world_) {}

void InputSystem::BeginFrame() {
    state.Sample(Time::RealTimePrecise());
    for (const bool paused : state.AppPauseChanges()) {
        world.SetAppPaused(paused);
    }
}

}  // namespace engine
