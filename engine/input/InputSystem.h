#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/input/InputState.h"

namespace engine {

class World;

/// Samples the input once per frame, at the frame's start, and passes focus changes on to the
/// components' app-pause callback. Added to the world by the app:
/// `world.AddSystem<InputSystem>(world).State().SetSource(source)`; game code reads
/// `GetWorld().GetSystem<InputSystem>()->State()`.
class InputSystem : public EngineSystem {
public:
    explicit InputSystem(World& world);

    InputState& State() { return state; }
    const InputState& State() const { return state; }

    void BeginFrame() override;

private:
    World& world;
    InputState state;
};

}  // namespace engine
