/*
 * Lets the player change bindings one slot at a time. Pick marks a slot and sets a deadline,
 * Update polls for a press, and Bind writes it, saves the file and passes the result text to
 * StopPicking. All of this hangs on picked_: while it is empty, Update and Bind do nothing. The
 * texts in the rows are redrawn from the current bindings by Refresh, so a slot showing "..." gets
 * its binding back whenever a pick ends.
 */
#include "menus/ControlsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "services/SoundManager.h"
#include "vehicles/BindingsFile.h"
#include "vehicles/PlayerActions.h"

namespace game {
namespace {

using engine::KeyCode;
using engine::PadButton;

constexpr const char* kEmptySlot = "-";
constexpr const char* kIdle = "Pick a key or button to change it";

// Slots number the keys first and the pad buttons after them, so a pad index is the slot minus
// kBindingKeySlots: with two key slots, slot 3 is pad button 1.
bool IsKeySlot(std::size_t slot) {
  return slot < engine::kBindingKeySlots;
}

std::string SlotText(const engine::Binding& binding, std::size_t slot) {
  if (IsKeySlot(slot)) {
    const KeyCode key = binding.keys[slot];
    return key == KeyCode::None ? kEmptySlot : KeyLabel(key);
  }
  const auto& button = binding.pad[slot - engine::kBindingKeySlots];
  return button ? PadLabel(*button) : kEmptySlot;
}

std::string SlotName(const engine::Binding& binding, std::size_t slot) {
  const std::string text = SlotText(binding, slot);
  return IsKeySlot(slot) ? text : "pad " + text;
}

// The first key that went down this frame and may be bound.
std::optional<KeyCode> KeyPressed() {
  // The scan stops before Mouse0, so a mouse click is not taken as a key. When two bindable keys
  // go down in the same frame, the lower code wins.
  for (int code = 0; code < static_cast<int>(KeyCode::Mouse0); ++code) {
    const auto key = static_cast<KeyCode>(code);
    if (engine::IsBindableKey(key) && engine::Input::GetKeyDown(key)) return key;
  }
  return std::nullopt;
}

std::optional<PadButton> PadPressed() {
  for (std::size_t b = 0; b < engine::kPadButtonCount; ++b) {
    const auto button = static_cast<PadButton>(b);
    if (engine::Input::GetPadButtonDown(button)) return button;
  }
  return std::nullopt;
}

}  // namespace

void ControlsPanel::OnEnable() {
  picked_.reset();
  SetText(status, kIdle);
  if (whilePicking) whilePicking->SetActive(false);
  Refresh();
}

void ControlsPanel::OnDisable() {
  // Closing the panel drops a pending pick; the whilePicking object is hidden by the next
  // OnEnable.
  picked_.reset();
}

void ControlsPanel::Pick(std::size_t action, std::size_t slot) {
  const engine::InputBindings* bindings = PlayerBindings();
  SoundManager::Click();
  // The action is checked against both lists, because there may be fewer rows than actions or the
  // reverse. A refused pick returns before anything changes, so an earlier pick goes on waiting.
  if (!bindings || action >= bindings->size() || action >= rows.size() || slot >= kSlotCount ||
      bindings->action(action).fixed) {
    return;
  }
  Refresh();  // a slot picked before shows its binding again
  picked_ = Picked{action, slot};
  // Unscaled time keeps the wait the same length whatever the game's time scale is.
  giveUpAt_ = engine::Time::unscaledTime() + waitSeconds;
  SetText(rows[action].slots[slot], "...");
  SetText(status, (IsKeySlot(slot) ? "Press a key for " : "Press a pad button for ") +
                      bindings->action(action).label + "   (Esc: keep it)");
  if (whilePicking) whilePicking->SetActive(true);
}

void ControlsPanel::Update() {
  if (!picked_) return;
  // Tested before the key scan, so Escape cancels the pick and is not bound. This holds for pad
  // slots too.
  if (engine::Input::GetKeyDown(KeyCode::Escape)) {
    StopPicking("Left as it was");
    return;
  }
  if (IsKeySlot(picked_->slot)) {
    // Only the device that fits the slot is polled: a pad button pressed while a key slot waits is
    // ignored.
    if (const auto key = KeyPressed()) Bind(key, std::nullopt);
  } else if (const auto button = PadPressed()) {
    Bind(std::nullopt, button);
  }
  // A successful Bind has already cleared picked_, so a press in the deadline's own frame wins and
  // its status text is not overwritten.
  if (picked_ && engine::Time::unscaledTime() >= giveUpAt_) StopPicking("Left as it was");
}

void ControlsPanel::ClearPicked() {
  SoundManager::Click();
  if (picked_) Bind(std::nullopt, std::nullopt);
}

void ControlsPanel::Bind(std::optional<KeyCode> key, std::optional<PadButton> button) {
  engine::InputBindings* bindings = PlayerBindings();
  if (!bindings || !picked_) return;
  const Picked picked = *picked_;
  if (IsKeySlot(picked.slot)) {
    bindings->SetKey(picked.action, picked.slot, key.value_or(KeyCode::None));
  } else {
    bindings->SetPadButton(picked.action, picked.slot - engine::kBindingKeySlots, button);
  }
  BindingsFile::Save();
  // Read after the write, so the status names what the slot holds now.
  const engine::Binding& binding = bindings->binding(picked.action);
  const std::string& label = bindings->action(picked.action).label;
  std::string text = key || button ? SlotName(binding, picked.slot) + " is now " + label
                                   : label + ": slot emptied";
  const std::vector<std::size_t> others = bindings->ConflictsOf(picked.action);
  // Names the first conflict only, to keep the status short; Refresh lists them all in the row.
  if (!others.empty()) text += ", and also " + bindings->action(others.front()).label;
  StopPicking(text);
}

void ControlsPanel::StopPicking(const std::string& statusText) {
  picked_.reset();
  if (whilePicking) whilePicking->SetActive(false);
  SetText(status, statusText);
  Refresh();
}

void ControlsPanel::ResetToDefaults() {
  SoundManager::Click();
  engine::InputBindings* bindings = PlayerBindings();
  if (!bindings) return;
  bindings->ResetToDefaults();
  BindingsFile::Save();
  StopPicking("Back to the default keys and buttons");
}

void ControlsPanel::Back() {
  SoundManager::Click();
  gameObject().SetActive(false);
}

void ControlsPanel::Refresh() {
  const engine::InputBindings* bindings = PlayerBindings();
  if (!bindings) return;
  for (std::size_t a = 0; a < rows.size() && a < bindings->size(); ++a) {
    const engine::Binding& binding = bindings->binding(a);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
      SetText(rows[a].slots[slot], SlotText(binding, slot));
    }
    std::string conflict;
    for (const std::size_t other : bindings->ConflictsOf(a)) {
      // Two other actions labelled Nitro and Horn give "also Nitro, Horn". Without conflicts the
      // string stays empty and clears the old text.
      conflict += (conflict.empty() ? "also " : ", ") + bindings->action(other).label;
    }
    SetText(rows[a].conflict, conflict);
  }
}

}  // namespace game
