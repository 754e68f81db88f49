#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Keyboard keys and mouse buttons by the usual key codes: printable keys are their lower-case
/// ASCII value, the rest follow the classic numbering (arrows from 273, F1 from 282, mouse
/// buttons from 323).
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Clear = 12,
  Return = 13,
  Pause = 19,
  Escape = 27,
  Space = 32,
  Quote = 39,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Semicolon = 59,
  Equals = 61,
  LeftBracket = 91,
  Backslash = 92,
  RightBracket = 93,
  BackQuote = 96,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  Keypad0 = 256,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadPeriod = 266,
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadMinus = 269,
  KeypadPlus = 270,
  KeypadEnter = 271,
  KeypadEquals = 272,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Numlock = 300,
  CapsLock = 301,
  ScrollLock = 302,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  Mouse0 = 323,
  Mouse1,
  Mouse2,
  Mouse3,
  Mouse4,
  Mouse5,
  Mouse6,
};

/// One past the largest key code; key state tables are this long.
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Mouse6) + 1;
/// Mouse buttons 0..6 map onto KeyCode::Mouse0..Mouse6.
inline constexpr int kMouseButtonCount = 7;

/// Whether `code` is one of the enumerated keys.
bool IsKnownKeyCode(KeyCode code);
/// The key's name as written in the enumeration ("Return", "A", "LeftArrow"); "" when unknown.
std::string_view KeyCodeName(KeyCode code);
/// A key by name, ignoring case ("Return", "leftarrow"); a single letter or digit also names its
/// key ("a", "7"). Scripts and settings use this.
std::optional<KeyCode> ParseKeyCode(std::string_view name);
/// KeyCode::Mouse0 + button; nullopt outside 0..6.
std::optional<KeyCode> MouseButtonKey(int button);

}  // namespace engine
