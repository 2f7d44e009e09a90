#pragma once

#include <string>

/// Keys by their place on the keyboard. Mouse buttons count as keys.
enum class Key {
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down, LeftShift,
    MouseLeft, MouseRight,
    Count
    // clang-format on
};

inline Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }

/// As printed on a key cap.
std::string KeyName(Key key);
