#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

/// Sends its object back to the pool `name` after `time` seconds of scaled time from each
/// enable. Disabling the object (an early return by other code included) stops the countdown,
/// so it never returns an object twice and every new life counts the full time again.
class Returntopool : public engine::Component {
public:
    /// Seconds of scaled time between being enabled and returning; frozen while time stands.
    float time = 2.0f;

    explicit Returntopool(std::string poolTag = {}) : name(std::move(poolTag)) {}

    void OnEnable() override;

private:
    // The tag is the component's own, which outlives the routine (stopped with the component).
    engine::Routine Cor_ReturnToPool(const std::string& nm);

    std::string name;
};

}  // namespace game
