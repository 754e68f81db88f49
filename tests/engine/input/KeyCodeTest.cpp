/*
 * Pins the numeric values of KeyCode and the conversions between codes, names and mouse buttons. A
 * table checks number, name and parsing together, and a second test covers loose spellings and
 * input that must be refused.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"

namespace engine {
namespace {

TEST(KeyCode, UsesTheUsualCodes) {
  struct Case {
    KeyCode key;
    int code;
    const char* name;
  };
  const Case cases[] = {
      {KeyCode::Backspace, 8, "Backspace"},
      {KeyCode::Tab, 9, "Tab"},
      {KeyCode::Return, 13, "Return"},
      {KeyCode::Escape, 27, "Escape"},
      {KeyCode::Space, 32, "Space"},
      {KeyCode::Alpha0, 48, "Alpha0"},
      {KeyCode::Alpha9, 57, "Alpha9"},
      {KeyCode::A, 97, "A"},
      {KeyCode::C, 99, "C"},
      {KeyCode::N, 110, "N"},
      {KeyCode::P, 112, "P"},
      {KeyCode::Z, 122, "Z"},
      {KeyCode::Delete, 127, "Delete"},
      {KeyCode::UpArrow, 273, "UpArrow"},
      {KeyCode::DownArrow, 274, "DownArrow"},
      {KeyCode::RightArrow, 275, "RightArrow"},
      {KeyCode::LeftArrow, 276, "LeftArrow"},
      {KeyCode::F1, 282, "F1"},
      {KeyCode::F11, 292, "F11"},
      {KeyCode::RightShift, 303, "RightShift"},
      {KeyCode::LeftShift, 304, "LeftShift"},
      {KeyCode::RightControl, 305, "RightControl"},
      {KeyCode::LeftControl, 306, "LeftControl"},
      {KeyCode::LeftAlt, 308, "LeftAlt"},
      {KeyCode::Mouse0, 323, "Mouse0"},
      {KeyCode::Mouse2, 325, "Mouse2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.key), c.code);
    // Name and parse are checked against the same string, so the two must stay inverses of each
    // other for these keys.
    EXPECT_EQ(KeyCodeName(c.key), c.name);
    EXPECT_EQ(ParseKeyCode(c.name), c.key);
  }
}

TEST(KeyCode, ParsesLooseNamesAndRejectsUnknownOnes) {
  // Case does not matter, and a single letter or digit stands for its key, so "7" gives Alpha7.
  EXPECT_EQ(ParseKeyCode("return"), KeyCode::Return);
  EXPECT_EQ(ParseKeyCode("LEFTARROW"), KeyCode::LeftArrow);
  EXPECT_EQ(ParseKeyCode("p"), KeyCode::P);
  EXPECT_EQ(ParseKeyCode("P"), KeyCode::P);
  EXPECT_EQ(ParseKeyCode("7"), KeyCode::Alpha7);
  EXPECT_EQ(ParseKeyCode(""), std::nullopt);
  // Parsing gives no value for an unknown name, so callers must check the result before using it.
  EXPECT_EQ(ParseKeyCode("Enter!"), std::nullopt);
  EXPECT_EQ(ParseKeyCode("F13"), std::nullopt);
  // Codes in a gap or below zero give an empty name. 200 lies between Delete (127) and UpArrow
  // (273).
  EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(200)), "");
  EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(-1)), "");
  EXPECT_EQ(MouseButtonKey(1), KeyCode::Mouse1);
  EXPECT_EQ(MouseButtonKey(7), std::nullopt);
  EXPECT_EQ(MouseButtonKey(-1), std::nullopt);
}

}  // namespace
}  // namespace engine
