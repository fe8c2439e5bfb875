#pragma once

#include "engine/core/enum.h"

namespace corvane {

/// The keys that the game can read. Letters and digits are consecutive. Escape doubles as the device's back key.
CORVANE_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1, Digit2,
             Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Up, Down, Left, Right, Space, Enter, Tab,
             Backspace, Delete, Home, End, Backquote, Escape);

constexpr int kKeyCount = static_cast<int>(Key::Escape) + 1;

}  // namespace corvane
