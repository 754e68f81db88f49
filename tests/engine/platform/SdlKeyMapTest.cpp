/*
 * Checks the translation of SDL key codes and mouse button numbers into the engine's own. A table
 * drives the key cases, one test per row, and the two plain tests cover keys that have no
 * counterpart and the order of mouse buttons. Both lookups return an optional, so an unmapped
 * input is an empty result and not some default key.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>

#include <initializer_list>
#include <ostream>

#include "engine/platform/SdlKeyMap.h"

namespace engine {
namespace {

struct KeyCase {
  SDL_Keycode sdl;
  KeyCode key;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failing row would be shown as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.sdl;
}

class SdlKeyMapTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SdlKeyMapTable, MapsToTheGamesKeyCode) {
  // Comparing an optional with a plain value is false when the optional is empty, so a missing
  // mapping fails here as well as a wrong one.
  EXPECT_EQ(KeyCodeFromSdl(GetParam().sdl), GetParam().key) << GetParam().sdl;
}

// Ranges are tested at their ends: A and Z, 0 and 9, F1 and F12. The keypad needs both ends
// because SDL orders it 1 to 9 and then 0, so an offset counted up from `SDLK_KP_0` would be
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeyMapTable,
    ::testing::Values(
        KeyCase{SDLK_RETURN, KeyCode::Return}, KeyCase{SDLK_c, KeyCode::C},
        KeyCase{SDLK_n, KeyCode::N}, KeyCase{SDLK_a, KeyCode::A}, KeyCase{SDLK_z, KeyCode::Z},
        KeyCase{SDLK_0, KeyCode::Alpha0}, KeyCase{SDLK_9, KeyCode::Alpha9},
        KeyCase{SDLK_SPACE, KeyCode::Space}, KeyCase{SDLK_ESCAPE, KeyCode::Escape},
        KeyCase{SDLK_BACKSPACE, KeyCode::Backspace}, KeyCase{SDLK_TAB, KeyCode::Tab},
        KeyCase{SDLK_DELETE, KeyCode::Delete}, KeyCase{SDLK_UP, KeyCode::UpArrow},
        KeyCase{SDLK_DOWN, KeyCode::DownArrow}, KeyCase{SDLK_LEFT, KeyCode::LeftArrow},
        KeyCase{SDLK_RIGHT, KeyCode::RightArrow}, KeyCase{SDLK_F1, KeyCode::F1},
        KeyCase{SDLK_F11, KeyCode::F11}, KeyCase{SDLK_F12, KeyCode::F12},
        KeyCase{SDLK_KP_0, KeyCode::Keypad0}, KeyCase{SDLK_KP_9, KeyCode::Keypad9},
        KeyCase{SDLK_KP_ENTER, KeyCode::KeypadEnter}, KeyCase{SDLK_LSHIFT, KeyCode::LeftShift},
        KeyCase{SDLK_RCTRL, KeyCode::RightControl}, KeyCase{SDLK_LALT, KeyCode::LeftAlt},
        KeyCase{SDLK_PAGEUP, KeyCode::PageUp}, KeyCase{SDLK_MINUS, KeyCode::Minus},
        KeyCase{SDLK_SLASH, KeyCode::Slash}));

// SDL letter codes are the lower-case characters, so 'A' is not the code of the A key and must not
// be folded into it.
TEST(SdlKeyMap, KeysWithoutACodeAreDropped) {
  for (const SDL_Keycode sdl : std::initializer_list<SDL_Keycode>{
           SDLK_UNKNOWN, SDLK_F13, SDLK_AUDIOPLAY, SDLK_LGUI, static_cast<SDL_Keycode>('A'),
           static_cast<SDL_Keycode>('!')}) {
    EXPECT_FALSE(KeyCodeFromSdl(sdl)) << sdl;
  }
}

TEST(SdlKeyMap, MouseButtonsInTheGamesOrder) {
  // SDL counts left, middle, right as 1, 2, 3, while the engine uses 0 for left, 1 for right and 2
  // for middle. Subtracting one would therefore swap right and middle.
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_MIDDLE), 2);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_X1), 3);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_X2), 4);
  // SDL's buttons start at 1, so 0 is as unknown as 12.
  EXPECT_EQ(MouseButtonFromSdl(0), std::nullopt);
  EXPECT_EQ(MouseButtonFromSdl(12), std::nullopt);
}

}  // namespace
}  // namespace engine
