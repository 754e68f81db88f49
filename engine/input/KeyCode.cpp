/*
 * Maps key codes to names and back, and tells which codes the engine accepts. A name table is
 * built on first use, and an array indexed by code is derived from it, so checking a code or
 * finding its name needs no search, while parsing a name scans the table. Both are static and stay
 * unchanged afterwards, which keeps the stored positions and the returned name views valid.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct NamedKey {
  std::string name;
  KeyCode code;
};

// Needs the codes to be consecutive in the enumeration. For the function keys, first F1, count 12
// and firstNumber 1 give "F1" to "F12", the last with code F1 + 11.
void AddRange(std::vector<NamedKey>& keys, std::string_view prefix, KeyCode first, int count,
              int firstNumber) {
  for (int i = 0; i < count; ++i) {
    keys.push_back({std::string(prefix) + std::to_string(firstNumber + i),
                    static_cast<KeyCode>(static_cast<int>(first) + i)});
  }
}

// A key code missing from this table counts as unknown, and InputSystem then ignores its events,
// so a new enumerator needs an entry here as well.
std::vector<NamedKey> BuildTable() {
  std::vector<NamedKey> keys = {
      {"None", KeyCode::None},
      {"Backspace", KeyCode::Backspace},
      {"Tab", KeyCode::Tab},
      {"Clear", KeyCode::Clear},
      {"Return", KeyCode::Return},
      {"Pause", KeyCode::Pause},
      {"Escape", KeyCode::Escape},
      {"Space", KeyCode::Space},
      {"Quote", KeyCode::Quote},
      {"Comma", KeyCode::Comma},
      {"Minus", KeyCode::Minus},
      {"Period", KeyCode::Period},
      {"Slash", KeyCode::Slash},
      {"Semicolon", KeyCode::Semicolon},
      {"Equals", KeyCode::Equals},
      {"LeftBracket", KeyCode::LeftBracket},
      {"Backslash", KeyCode::Backslash},
      {"RightBracket", KeyCode::RightBracket},
      {"BackQuote", KeyCode::BackQuote},
      {"Delete", KeyCode::Delete},
      {"KeypadPeriod", KeyCode::KeypadPeriod},
      {"KeypadDivide", KeyCode::KeypadDivide},
      {"KeypadMultiply", KeyCode::KeypadMultiply},
      {"KeypadMinus", KeyCode::KeypadMinus},
      {"KeypadPlus", KeyCode::KeypadPlus},
      {"KeypadEnter", KeyCode::KeypadEnter},
      {"KeypadEquals", KeyCode::KeypadEquals},
      {"UpArrow", KeyCode::UpArrow},
      {"DownArrow", KeyCode::DownArrow},
      {"RightArrow", KeyCode::RightArrow},
      {"LeftArrow", KeyCode::LeftArrow},
      {"Insert", KeyCode::Insert},
      {"Home", KeyCode::Home},
      {"End", KeyCode::End},
      {"PageUp", KeyCode::PageUp},
      {"PageDown", KeyCode::PageDown},
      {"Numlock", KeyCode::Numlock},
      {"CapsLock", KeyCode::CapsLock},
      {"ScrollLock", KeyCode::ScrollLock},
      {"RightShift", KeyCode::RightShift},
      {"LeftShift", KeyCode::LeftShift},
      {"RightControl", KeyCode::RightControl},
      {"LeftControl", KeyCode::LeftControl},
      {"RightAlt", KeyCode::RightAlt},
      {"LeftAlt", KeyCode::LeftAlt},
  };
  AddRange(keys, "Alpha", KeyCode::Alpha0, 10, 0);
  AddRange(keys, "Keypad", KeyCode::Keypad0, 10, 0);
  AddRange(keys, "F", KeyCode::F1, 12, 1);
  AddRange(keys, "Mouse", KeyCode::Mouse0, kMouseButtonCount, 0);
  // Names are upper case but codes are the lower-case character values: 'A' - 'A' + 'a' is 97 for
  // "A".
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    keys.push_back({std::string(1, letter), static_cast<KeyCode>(letter - 'A' + 'a')});
  }
  return keys;
}

const std::vector<NamedKey>& Table() {
  static const std::vector<NamedKey> table = BuildTable();
  return table;
}

// Indexed by key code: the table entry's position + 1, 0 for codes outside the enumeration.
const std::array<int, kKeyCodeCount>& Index() {
  // Positions are shifted by one so that the zero fill can mean "no entry": "None", at position 0,
  // is stored as 1. Codes in the table must be below kKeyCodeCount, as the write is unchecked.
  static const std::array<int, kKeyCodeCount> index = [] {
    std::array<int, kKeyCodeCount> built{};
    const auto& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i) {
      built[static_cast<std::size_t>(table[i].code)] = static_cast<int>(i) + 1;
    }
    return built;
  }();
  return index;
}

// The casts to unsigned char are needed because std::tolower is undefined for negative char values
// other than EOF.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

// The range test must come before the array access, since a KeyCode can be cast from any integer.
bool IsKnownKeyCode(KeyCode code) {
  const int value = static_cast<int>(code);
  return value >= 0 && value < kKeyCodeCount && Index()[static_cast<std::size_t>(value)] != 0;
}

// Unknown codes give an empty view. Otherwise the - 1 undoes the shift made in Index, and the view
// points into the static table, so callers need not copy it.
std::string_view KeyCodeName(KeyCode code) {
  if (!IsKnownKeyCode(code)) return {};
  return Table()[static_cast<std::size_t>(Index()[static_cast<std::size_t>(code)] - 1)].name;
}

// Accepts the names KeyCodeName returns, in any case, plus single digits. "None" parses
// successfully, so a result is not necessarily a usable key.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  if (name.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(name[0]);
    // "a" and "A" both give 97, the code the table stores for that letter.
    if (std::isalpha(c)) return static_cast<KeyCode>(std::tolower(c));
    // The digit's own character value is the code, so "7" gives 55; the table lists digits only
    // under longer names such as "Alpha7".
    if (std::isdigit(c)) return static_cast<KeyCode>(c);
  }
  for (const NamedKey& key : Table()) {
    if (EqualsIgnoringCase(key.name, name)) return key.code;
  }
  return std::nullopt;
}

// Relies on the mouse codes being consecutive from Mouse0. The range check keeps other numbers
// from turning into unrelated key codes.
std::optional<KeyCode> MouseButtonKey(int button) {
  if (button < 0 || button >= kMouseButtonCount) return std::nullopt;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace engine
