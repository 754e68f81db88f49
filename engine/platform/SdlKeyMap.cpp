/*
 * Translates SDL key codes and mouse button numbers into the game's own. Keys take one of two
 * routes: codes in the ASCII range are cast directly and then checked, while the others are looked
 * up in a table. Both functions keep no state and answer nullopt for input without a counterpart,
 * which callers must test for.
 */
#include "engine/platform/SdlKeyMap.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>

#include <array>
#include <utility>

namespace engine {
namespace {

// Keys whose SDL code is not the game's code. Printable ASCII keys share their code.
constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 50> kSpecialKeys{{
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_1, KeyCode::Keypad1},
    {SDLK_KP_2, KeyCode::Keypad2},
    {SDLK_KP_3, KeyCode::Keypad3},
    {SDLK_KP_4, KeyCode::Keypad4},
    {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},
    {SDLK_KP_7, KeyCode::Keypad7},
    {SDLK_KP_8, KeyCode::Keypad8},
    {SDLK_KP_9, KeyCode::Keypad9},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_CLEAR, KeyCode::Clear},
    {SDLK_KP_CLEAR, KeyCode::Clear},
}};

}  // namespace

std::optional<KeyCode> KeyCodeFromSdl(int sdlKeycode) {
  // SDL gives printable keys (and Return, Escape, Backspace, Tab, Delete) their lower-case ASCII
  // value, which is the game's code as well.
  if (sdlKeycode > 0 && sdlKeycode < 128) {
    const auto code = static_cast<KeyCode>(sdlKeycode);
    // The cast accepts any number, so this check keeps values that are not key codes from leaving
    // the function.
    if (IsKnownKeyCode(code)) return code;
    return std::nullopt;
  }
  // A linear scan over 50 entries needs no sorting, so entries can be added in any order, but the
  // array's size must grow with them. Two SDL keys may share one game code, as both clear keys do.
  for (const auto& [sdl, code] : kSpecialKeys) {
    if (sdl == sdlKeycode) return code;
  }
  return std::nullopt;
}

// SDL numbers the middle button 2 and the right button 3, while the game has right as 1 and middle
// as 2, so subtracting one would swap them.
std::optional<int> MouseButtonFromSdl(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      // X1, X2 and any further buttons follow in order.
      if (sdlButton >= SDL_BUTTON_X1 && sdlButton < SDL_BUTTON_X1 + 4) {
        return 3 + (sdlButton - SDL_BUTTON_X1);
      }
      return std::nullopt;
  }
}

}  // namespace engine
