#pragma once

namespace engine {

/// The keyboard keys the game reads; letters follow the keyboard layout, not the key's place.
enum class Key {
    Escape,
    Delete,
    Backspace,
    Backquote,
    LeftCtrl,
    RightCtrl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

/// Number of `Key` values, for tables indexed by key.
inline constexpr int KeyCount = static_cast<int>(Key::Z) + 1;

}  // namespace engine
