#pragma once

#include <optional>

#include "engine/input/KeyCode.h"

namespace engine {

/// The game's key code for an SDL keycode (SDL_Keycode, passed as its integer value so this
/// header needs no SDL); nullopt for keys the game has no code for.
std::optional<KeyCode> KeyCodeFromSdl(int sdlKeycode);

/// The game's mouse button index (0 left, 1 right, 2 middle, 3.. extra) for an SDL button
/// (SDL_BUTTON_LEFT = 1, ...); nullopt outside the seven buttons the game knows.
std::optional<int> MouseButtonFromSdl(int sdlButton);

}  // namespace engine
