#pragma once

namespace engine {

/// An engine module's hooks into the frame loop (input, physics, drawing, audio, HTTP).
/// Systems run in the order they were added to the world.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Step 2 of the frame: after the clocks advance (sample input here).
    virtual void BeginFrame() {}
    /// Step 3, once per physics step, after the step callbacks and the routines waiting for it.
    virtual void PhysicsStep(float /*fixedDelta*/) {}
    /// Step 7: draw the frame.
    virtual void Draw() {}
    /// After step 9: destroys and any scene load are done (follow sources, poll transfers).
    virtual void EndFrame() {}
};

}  // namespace engine
