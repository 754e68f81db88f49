#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The controls panel reached from the settings: every action with its two keys and two pad
/// buttons. Picking a slot waits for the next key (a key slot) or pad button (a pad slot) and
/// binds it; Escape, or `waitSeconds` without a press, gives up. A key bound to two actions
/// is shown on both rows. Every change is saved to the bindings file at once.
class ControlsPanel : public engine::Component {
 public:
  /// Slots 0 and 1 are keys, 2 and 3 pad buttons.
  static constexpr std::size_t kSlotCount = 4;

  /// One row per action, in the order of the player's action list.
  struct Row {
    std::array<engine::Handle<engine::Text>, kSlotCount> slots;
    /// "also Nitro" when a key or button of the row is bound elsewhere too.
    engine::Handle<engine::Text> conflict;
  };
  std::vector<Row> rows;
  /// What the panel waits for, or what the last change did.
  engine::Handle<engine::Text> status;
  /// Shown only while waiting: the button that empties the slot instead, in a focus scope of
  /// its own, so the menus' keys (arrows, Enter, the pad's d-pad) reach the pick and do not
  /// move about the panel meanwhile.
  engine::Handle<engine::GameObject> whilePicking;
  /// Real seconds a pick waits for its key or button.
  float waitSeconds = 6.0f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Waits for the key or pad button of `slot` of action `action`.
  void Pick(std::size_t action, std::size_t slot);
  /// Empties the slot being picked.
  void ClearPicked();
  void ResetToDefaults();
  /// Closes the panel (the settings below show again).
  void Back();

  bool picking() const { return picked_.has_value(); }

 private:
  struct Picked {
    std::size_t action;
    std::size_t slot;
  };
  void StopPicking(const std::string& statusText);
  /// Puts a key (key slot) or a pad button (pad slot) into the picked slot; nothing empties it.
  void Bind(std::optional<engine::KeyCode> key, std::optional<engine::PadButton> button);
  void Refresh();

  std::optional<Picked> picked_;
  float giveUpAt_ = 0.0f;
};

}  // namespace game
