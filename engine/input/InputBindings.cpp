/*
 * Keeps which keys and pad buttons trigger each action, answers whether an action is held or has
 * gone down, and converts the bindings to and from JSON. Two vectors share one index: actions_ has
 * the descriptions with their defaults, bindings_ what is bound now, so both must keep the same
 * length and order. Held and Down test the bound slots against the InputSystem passed in. Actions
 * marked fixed stay at their defaults, as the setters refuse them and both JSON directions skip
 * them.
 */
#include "engine/input/InputBindings.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Apply refuses a document that gives any other version, so raising this shuts out files written
// before.
constexpr int kFileVersion = 1;

// Indexed by the PadButton value, so the order must follow the enum; the assertion below checks
// only the count. ToJson writes these names, so a renamed button makes Apply refuse documents that
// hold the old name.
constexpr std::string_view kPadButtonNames[] = {"A",
                                                "B",
                                                "X",
                                                "Y",
                                                "Back",
                                                "Start",
                                                "LeftShoulder",
                                                "RightShoulder",
                                                "RightStick",
                                                "DPadUp",
                                                "DPadDown",
                                                "DPadLeft",
                                                "DPadRight"};
static_assert(std::size(kPadButtonNames) == kPadButtonCount, "a name for every pad button");

bool Shares(const Binding& a, const Binding& b) {
  for (const KeyCode key : a.keys) {
    // Empty slots don't count, or two actions with a free slot each would seem to conflict.
    if (key != KeyCode::None && std::find(b.keys.begin(), b.keys.end(), key) != b.keys.end()) {
      return true;
    }
  }
  for (const auto& button : a.pad) {
    if (button && std::find(b.pad.begin(), b.pad.end(), button) != b.pad.end()) return true;
  }
  return false;
}

template <typename KeyTest, typename PadTest>
bool AnyOf(const Binding& binding, KeyTest keyTest, PadTest padTest) {
  for (const KeyCode key : binding.keys) {
    if (key != KeyCode::None && keyTest(key)) return true;
  }
  for (const auto& button : binding.pad) {
    if (button && padTest(*button)) return true;
  }
  return false;
}

// Reads a list of names into `slots`, or says why not.
template <typename Slot, std::size_t N, typename Parse>
std::string ReadSlots(const nlohmann::json& list, std::string_view what, Parse parse,
                      std::array<Slot, N>& slots, Slot empty) {
  if (!list.is_array() || list.size() > N) {
    return "\"" + std::string(what) + "\" is not a list of at most " + std::to_string(N) + " names";
  }
  // Clearing first makes the list replace what was there instead of merging with it: with two
  // slots, one name gives that entry and an empty slot, and an empty list unbinds both. An error
  // further on leaves the slots partly filled, so callers must pass a working copy, as Apply does.
  slots.fill(empty);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string()) return "\"" + std::string(what) + "\" holds a value that is no name";
    const std::string& name = list[i].get_ref<const std::string&>();
    const std::optional<Slot> slot = parse(name);
    if (!slot)
      return "\"" + name + "\" is not a " + std::string(what == "keys" ? "key" : "pad button") +
             " that can be bound";
    slots[i] = *slot;
  }
  return {};
}

}  // namespace

// The last test relies on the numeric order of the codes: Mouse0 and everything numbered above it
// is refused. Defaults aren't checked against this, but those of a changeable action should pass
// it, since ToJson writes their names and Apply would refuse the document.
bool IsBindableKey(KeyCode key) {
  const int code = static_cast<int>(key);
  return key != KeyCode::None && key != KeyCode::Escape && IsKnownKeyCode(key) &&
         code < static_cast<int>(KeyCode::Mouse0);
}

std::string_view PadButtonName(PadButton button) {
  const auto index = static_cast<std::size_t>(button);
  return index < kPadButtonCount ? kPadButtonNames[index] : std::string_view();
}

std::optional<PadButton> ParsePadButton(std::string_view name) {
  for (std::size_t i = 0; i < kPadButtonCount; ++i) {
    if (kPadButtonNames[i] == name) return static_cast<PadButton>(i);
  }
  return std::nullopt;
}

// ResetToDefaults gives bindings_ its one entry per action, which the index checks elsewhere count
// on.
InputBindings::InputBindings(std::vector<BindableAction> actions) : actions_(std::move(actions)) {
  ResetToDefaults();
}

std::optional<std::size_t> InputBindings::Find(std::string_view id) const {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i].id == id) return i;
  }
  return std::nullopt;
}

// KeyCode::None is accepted and empties the slot. A key that another action already uses is
// accepted too; ConflictsOf is what reports it. On false nothing has changed.
bool InputBindings::SetKey(std::size_t action, std::size_t slot, KeyCode key) {
  if (action >= actions_.size() || actions_[action].fixed || slot >= kBindingKeySlots) return false;
  if (key != KeyCode::None && !IsBindableKey(key)) return false;
  bindings_[action].keys[slot] = key;
  return true;
}

bool InputBindings::SetPadButton(std::size_t action, std::size_t slot,
                                 std::optional<PadButton> button) {
  if (action >= actions_.size() || actions_[action].fixed || slot >= kBindingPadSlots) return false;
  if (button && static_cast<std::size_t>(*button) >= kPadButtonCount) return false;
  bindings_[action].pad[slot] = button;
  return true;
}

void InputBindings::ResetToDefaults() {
  bindings_.clear();
  for (const BindableAction& action : actions_) bindings_.push_back(action.defaults);
}

bool InputBindings::atDefaults() const {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (!(bindings_[i] == actions_[i].defaults)) return false;
  }
  return true;
}

// Fixed actions are compared as well, so a clash with a binding that can't be changed also shows
// up.
std::vector<std::size_t> InputBindings::ConflictsOf(std::size_t action) const {
  std::vector<std::size_t> others;
  if (action >= actions_.size()) return others;
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (i != action && Shares(bindings_[action], bindings_[i])) others.push_back(i);
  }
  return others;
}

std::vector<KeyCode> InputBindings::BoundKeys(std::size_t action) const {
  std::vector<KeyCode> keys;
  if (action >= bindings_.size()) return keys;
  for (const KeyCode key : bindings_[action].keys) {
    if (key != KeyCode::None) keys.push_back(key);
  }
  return keys;
}

bool InputBindings::Held(std::size_t action, const InputSystem& input) const {
  if (action >= bindings_.size()) return false;
  return AnyOf(
      bindings_[action], [&input](KeyCode k) { return input.GetKey(k); },
      [&input](PadButton b) { return input.GetPadButton(b); });
}

// One bound input going down is enough, even while another of the same action is held: with two
// keys bound, holding the first and pressing the second reads as down again.
bool InputBindings::Down(std::size_t action, const InputSystem& input) const {
  if (action >= bindings_.size()) return false;
  return AnyOf(
      bindings_[action], [&input](KeyCode k) { return input.GetKeyDown(k); },
      [&input](PadButton b) { return input.GetPadButtonDown(b); });
}

nlohmann::json InputBindings::ToJson() const {
  nlohmann::json actions = nlohmann::json::object();
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i].fixed) continue;
    // Empty slots are left out, so a key in the second slot alone is read back into the first. An
    // action with nothing bound still gets empty lists, because Apply would take a missing list to
    // mean the defaults.
    nlohmann::json keys = nlohmann::json::array();
    for (const KeyCode key : bindings_[i].keys) {
      if (key != KeyCode::None) keys.push_back(std::string(KeyCodeName(key)));
    }
    nlohmann::json pad = nlohmann::json::array();
    for (const auto& button : bindings_[i].pad) {
      if (button) pad.push_back(std::string(PadButtonName(*button)));
    }
    actions[actions_[i].id] = {{"keys", std::move(keys)}, {"pad", std::move(pad)}};
  }
  return {{"version", kFileVersion}, {"actions", std::move(actions)}};
}

// Returns an empty string on success, otherwise a phrase meant to follow the document's name. A
// document without a version is accepted.
std::string InputBindings::Apply(const nlohmann::json& document) {
  if (!document.is_object()) return "is not a JSON object";
  if (const auto version = document.find("version");
      version != document.end() && (!version->is_number_integer() || *version != kFileVersion)) {
    return "has version " + version->dump() + ", not " + std::to_string(kFileVersion);
  }
  const auto actions = document.find("actions");
  if (actions == document.end() || !actions->is_object()) return "has no \"actions\" object";

  // Everything is checked before anything changes.
  std::vector<Binding> read;
  // Starts from the defaults, not the current bindings, so an action or list the document leaves
  // out goes back to its default.
  for (const BindableAction& action : actions_) read.push_back(action.defaults);
  for (const auto& [id, entry] : actions->items()) {
    const std::optional<std::size_t> index = Find(id);
    // Skipped before its form is checked, so an entry for an unknown or fixed action can't make
    // the whole document fail.
    if (!index || actions_[*index].fixed) continue;
    if (!entry.is_object()) return "action \"" + id + "\" is not an object";
    Binding& binding = read[*index];
    std::string problem;
    if (const auto keys = entry.find("keys"); keys != entry.end()) {
      problem = ReadSlots(
          *keys, "keys",
          [](std::string_view name) -> std::optional<KeyCode> {
            const std::optional<KeyCode> key = ParseKeyCode(name);
            if (!key || !IsBindableKey(*key)) return std::nullopt;
            return key;
          },
          binding.keys, KeyCode::None);
    }
    // Testing problem first keeps an error in the keys from being overwritten by a good pad list.
    if (const auto pad = entry.find("pad"); problem.empty() && pad != entry.end()) {
      problem = ReadSlots(
          *pad, "pad",
          [](std::string_view name) -> std::optional<std::optional<PadButton>> {
            // The slot type is itself an optional, hence the nesting: the outer one says whether
            // the name was understood, the inner one is the slot's value.
            const std::optional<PadButton> button = ParsePadButton(name);
            if (!button) return std::nullopt;
            return button;
          },
          binding.pad, std::optional<PadButton>());
    }
    if (!problem.empty()) return "action \"" + id + "\": " + problem;
  }
  // Reached only when every entry passed, so a refused document leaves the bindings as they were.
  bindings_ = std::move(read);
  return {};
}

}  // namespace engine
