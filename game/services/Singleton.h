#pragma once

#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace game {

/// The "first living one wins" rule of the game's services.
class Singleton {
public:
    /// Makes `self` the instance when none is alive (or it already is) and returns true;
    /// otherwise destroys `self`'s object at the end of the frame and returns false.
    template <class T>
    static bool Claim(engine::StrongHandle<T>& instance, T& self) {
        if (instance.IsAlive() && instance.Get() != &self) {
            self.GetWorld().Destroy(self.GetObject());
            return false;
        }
        instance = &self;
        return true;
    }

    /// `Claim`, and the winner is kept across scene loads.
    template <class T>
    static bool ClaimPersistent(engine::StrongHandle<T>& instance, T& self) {
        if (!Claim(instance, self)) {
            return false;
        }
        self.GetWorld().KeepAcrossLoads(self.GetObject());
        return true;
    }
};

}  // namespace game
