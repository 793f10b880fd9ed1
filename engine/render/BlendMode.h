#pragma once

namespace engine {

/// How a draw combines with what is already on the target.
enum class BlendMode {
    Alpha,     ///< source over destination by source alpha
    Additive,  ///< destination + source × source alpha (glows, flashes)
    Multiply,  ///< destination × source, weighted by source alpha (tints, shadows)
};

}  // namespace engine
