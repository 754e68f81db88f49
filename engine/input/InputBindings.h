#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputSystem;

inline constexpr std::size_t kBindingKeySlots = 2;
inline constexpr std::size_t kBindingPadSlots = 2;

/// What one action answers to: up to two keys and two pad buttons; an empty key slot holds
/// KeyCode::None, an empty pad slot no button.
struct Binding {
  std::array<KeyCode, kBindingKeySlots> keys{KeyCode::None, KeyCode::None};
  std::array<std::optional<PadButton>, kBindingPadSlots> pad{};
  bool operator==(const Binding&) const = default;
};

/// An action the player can bind, with the binding it starts with.
struct BindableAction {
  std::string id;     ///< its name in the bindings file ("accelerate")
  std::string label;  ///< what the controls panel shows ("Accelerate")
  Binding defaults;
  /// Listed with its keys but kept on its defaults (the menus' own back key).
  bool fixed = false;
};

/// A key that may be bound: a known keyboard key other than Escape, which cancels a capture and
/// is the menus' back key. Mouse buttons stay with the pointer.
bool IsBindableKey(KeyCode key);
/// "A", "Back", "LeftShoulder" (the enumeration's spelling); nullopt for anything else.
std::string_view PadButtonName(PadButton button);
std::optional<PadButton> ParsePadButton(std::string_view name);

/// The player's actions and what each one is bound to. A key or button may be bound to several
/// actions at once: each of them then fires, and ConflictsOf names the others so a panel can
/// show it.
class InputBindings {
 public:
  InputBindings() = default;
  explicit InputBindings(std::vector<BindableAction> actions);

  bool empty() const { return actions_.empty(); }
  std::size_t size() const { return actions_.size(); }
  const BindableAction& action(std::size_t index) const { return actions_.at(index); }
  const Binding& binding(std::size_t index) const { return bindings_.at(index); }
  std::optional<std::size_t> Find(std::string_view id) const;

  /// Puts `key` into a key slot (KeyCode::None empties it). False, changing nothing, for a fixed
  /// action, a slot or action out of range, or a key that may not be bound.
  bool SetKey(std::size_t action, std::size_t slot, KeyCode key);
  /// The same for a pad slot; nullopt empties it.
  bool SetPadButton(std::size_t action, std::size_t slot, std::optional<PadButton> button);
  void ResetToDefaults();
  bool atDefaults() const;

  /// The other actions sharing a key or a pad button with `action`, in list order.
  std::vector<std::size_t> ConflictsOf(std::size_t action) const;

  /// The keys in the action's slots, empty slots left out.
  std::vector<KeyCode> BoundKeys(std::size_t action) const;

  /// Held this frame / went down this frame, by any of the action's keys or pad buttons.
  bool Held(std::size_t action, const InputSystem& input) const;
  bool Down(std::size_t action, const InputSystem& input) const;

  /// {"version": 1, "actions": {"<id>": {"keys": ["UpArrow", "W"], "pad": ["A"]}, ...}};
  /// fixed actions are left out.
  nlohmann::json ToJson() const;
  /// Reads a document written by ToJson over the defaults: an action absent from it keeps its
  /// defaults, an unknown action id is skipped (a newer game's). A malformed document changes
  /// nothing and gives its one problem; the result is empty when the document was applied.
  std::string Apply(const nlohmann::json& document);

 private:
  std::vector<BindableAction> actions_;
  std::vector<Binding> bindings_;
};

}  // namespace engine
