// What a device reports, in the game's terms. The window and the script driver both speak in these events, so a
// scripted press travels the same path as a real one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace dusk {

// clang-format off
enum class KeyCode {
  None, Space, Escape, Return, Backspace, Tab, Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

// The key called "space", "escape", "q" and so on, in either case.
std::optional<KeyCode> KeyFromName(std::string_view name);

// The mouse is one more finger, which also moves while it is up.
constexpr int kMouseFinger = -1;

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, FocusLost };

  Kind kind = Kind::PointerMove;
  int finger = kMouseFinger;
  Vec2 position{};  // screen pixels from the bottom left
  float wheel = 0;  // notches, positive away from the player
  KeyCode key = KeyCode::None;
  std::string text;  // UTF-8
};

}  // namespace dusk
