#pragma once

namespace engine {

/// Buttons of the pointer. `Left` is the pointer's press button, which a primary touch also drives.
enum class PointerButton { Left, Middle, Right };

/// Number of `PointerButton` values, for tables indexed by button.
inline constexpr int PointerButtonCount = 3;

}  // namespace engine
