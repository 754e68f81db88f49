/*
 * Defines the driving actions with their default controls, answers whether one is held or pressed,
 * and turns the bindings into text for the player. The queries go through PlayerBindings, which
 * fills the world's empty bindings on first use, so no separate setup call is needed. A
 * PlayerAction value doubles as an index into the list, which ties the enum's order to
 * PlayerActionList. The hint text is built from the live bindings, so it follows remapped keys.
 */
#include "vehicles/PlayerActions.h"

#include <algorithm>
#include <array>

#include "engine/input/Input.h"

namespace game {
namespace {

using engine::KeyCode;
using engine::PadButton;

engine::BindableAction Action(std::string id, std::string label, engine::Binding defaults,
                              bool fixed = false) {
  return {std::move(id), std::move(label), defaults, fixed};
}

// Unused key slots hold KeyCode::None and unused pad slots an empty optional; readers of the
// bindings test for both.
engine::Binding Keys(KeyCode first, KeyCode second = KeyCode::None,
                     std::optional<PadButton> pad1 = std::nullopt,
                     std::optional<PadButton> pad2 = std::nullopt) {
  return {{first, second}, {pad1, pad2}};
}

// One key slot of the four driving actions as a phrase, in the WASD order: "Arrows", "WASD",
// "Up/Left/Down/Period".
std::string DrivingKeys(const engine::InputBindings& bindings, std::size_t slot) {
  // This order shapes the text: it makes the letters read "WASD", and the arrow comparison below
  // has to list its keys in the same order.
  static constexpr std::array kDriving = {PlayerAction::Accelerate, PlayerAction::SteerLeft,
                                          PlayerAction::Brake, PlayerAction::SteerRight};
  std::array<KeyCode, kDriving.size()> keys{};
  for (std::size_t i = 0; i < kDriving.size(); ++i) {
    keys[i] = bindings.binding(ActionIndex(kDriving[i])).keys[slot];
    // One unbound action drops the whole slot, since a phrase with three of four directions would
    // mislead.
    if (keys[i] == KeyCode::None) return {};
  }
  if (keys ==
      std::array{KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::RightArrow}) {
    return "Arrows";
  }
  std::string letters, joined;
  bool single = true;
  for (const KeyCode key : keys) {
    const std::string label = KeyLabel(key);
    // Letters are run together only if all four labels have one character. W, A, S, D give "WASD",
    // but a single "Up" among them switches the result to the form joined by slashes.
    single = single && label.size() == 1;
    letters += label;
    joined += (joined.empty() ? "" : "/") + label;
  }
  return single ? letters : joined;
}

// Takes the first bound slot, so an action with only its second key set still gets a label; with
// neither set the result is empty and the hint leaves the action out.
std::string FirstKey(const engine::InputBindings& bindings, PlayerAction action) {
  for (const KeyCode key : bindings.binding(ActionIndex(action)).keys) {
    if (key != KeyCode::None) return KeyLabel(key);
  }
  return {};
}

}  // namespace

// Entries must stand in the order of the PlayerAction enum, because ActionIndex casts the enum
// value straight to a position here. An entry inserted in one place only would shift the controls
// of those after it.
std::vector<engine::BindableAction> PlayerActionList() {
  return {
      Action("accelerate", "Accelerate", Keys(KeyCode::UpArrow, KeyCode::W)),
      Action("brake", "Brake / reverse", Keys(KeyCode::DownArrow, KeyCode::S)),
      Action("steer_left", "Steer left", Keys(KeyCode::LeftArrow, KeyCode::A)),
      Action("steer_right", "Steer right", Keys(KeyCode::RightArrow, KeyCode::D)),
      Action("handbrake", "Handbrake",
             Keys(KeyCode::Space, KeyCode::None, PadButton::A, PadButton::RightShoulder)),
      Action("nitro", "Nitro", Keys(KeyCode::LeftShift, KeyCode::None, PadButton::B, PadButton::X)),
      Action("camera", "Camera view",
             Keys(KeyCode::V, KeyCode::None, PadButton::Y, PadButton::RightStick)),
      Action("respawn", "Respawn", Keys(KeyCode::Backspace, KeyCode::None, PadButton::Back)),
      Action("pause", "Pause", Keys(KeyCode::Escape, KeyCode::None, PadButton::Start), true),
  };
}

engine::InputBindings* PlayerBindings() {
  engine::InputBindings* bindings = engine::Input::bindings();
  // Only empty bindings are filled, so the player's remapped keys are not overwritten by later
  // calls. The axis links sit in the same branch and are made along with the defaults.
  if (bindings && bindings->empty()) {
    *bindings = engine::InputBindings(PlayerActionList());
    // The named axes the driving input reads carry the driving actions' keys, so a remapped
    // key moves them.
    using engine::Input;
    // The action for the positive direction comes first, then the negative one: right and left
    // here, accelerate and brake for "Vertical".
    Input::LinkAxisToActions("Horizontal", ActionIndex(PlayerAction::SteerRight),
                             ActionIndex(PlayerAction::SteerLeft));
    Input::LinkAxisToActions("Vertical", ActionIndex(PlayerAction::Accelerate),
                             ActionIndex(PlayerAction::Brake));
    Input::LinkAxisToActions("Fire2", ActionIndex(PlayerAction::Accelerate));
    Input::LinkAxisToActions("Fire3", ActionIndex(PlayerAction::Brake));
    Input::LinkAxisToActions("Jump", ActionIndex(PlayerAction::Handbrake));
  }
  return bindings;
}

std::size_t ActionIndex(PlayerAction action) {
  return static_cast<std::size_t>(action);
}

bool ActionHeld(PlayerAction action) {
  // Calling PlayerBindings first does two jobs: it installs the defaults before the action is
  // looked up, and it yields false when there is no world.
  return PlayerBindings() && engine::Input::GetAction(ActionIndex(action));
}

bool ActionDown(PlayerAction action) {
  return PlayerBindings() && engine::Input::GetActionDown(ActionIndex(action));
}

bool ActionPadHeld(PlayerAction action) {
  const engine::InputBindings* bindings = PlayerBindings();
  if (!bindings) return false;
  const auto& pad = bindings->binding(ActionIndex(action)).pad;
  // Empty pad slots are skipped; one held button is enough. Actions with no default pad button,
  // such as Accelerate, give false until one is bound.
  return std::any_of(pad.begin(), pad.end(), [](const std::optional<PadButton>& button) {
    return button && engine::Input::GetPadButton(*button);
  });
}

// Resolves a label in three stages: short names for the keys listed, then digits and letters
// worked out from their codes, then the engine's own name for the rest.
std::string KeyLabel(KeyCode key) {
  switch (key) {
    case KeyCode::UpArrow:
      return "Up";
    case KeyCode::DownArrow:
      return "Down";
    case KeyCode::LeftArrow:
      return "Left";
    case KeyCode::RightArrow:
      return "Right";
    case KeyCode::LeftShift:
      return "L Shift";
    case KeyCode::RightShift:
      return "R Shift";
    case KeyCode::LeftControl:
      return "L Ctrl";
    case KeyCode::RightControl:
      return "R Ctrl";
    case KeyCode::LeftAlt:
      return "L Alt";
    case KeyCode::RightAlt:
      return "R Alt";
    case KeyCode::Return:
      return "Enter";
    case KeyCode::Escape:
      return "Esc";
    default:
      break;
  }
  const int code = static_cast<int>(key);
  if (code >= static_cast<int>(KeyCode::Alpha0) && code <= static_cast<int>(KeyCode::Alpha9)) {
    // Relies on the digit codes being consecutive: Alpha3 lies 3 above Alpha0, so '0' + 3 gives
    // "3". The letters below work the same way from A.
    return std::string(1, static_cast<char>('0' + code - static_cast<int>(KeyCode::Alpha0)));
  }
  if (code >= static_cast<int>(KeyCode::A) && code <= static_cast<int>(KeyCode::Z)) {
    return std::string(1, static_cast<char>('A' + code - static_cast<int>(KeyCode::A)));
  }
  return std::string(engine::KeyCodeName(key));
}

std::string PadLabel(PadButton button) {
  switch (button) {
    case PadButton::LeftShoulder:
      return "LB";
    case PadButton::RightShoulder:
      return "RB";
    case PadButton::RightStick:
      return "R3";
    case PadButton::DPadUp:
      return "D-Up";
    case PadButton::DPadDown:
      return "D-Down";
    case PadButton::DPadLeft:
      return "D-Left";
    case PadButton::DPadRight:
      return "D-Right";
    // Buttons without a short form here, such as A or Start, use the engine's name.
    default:
      return std::string(engine::PadButtonName(button));
  }
}

// Joins the driving phrase of each key slot with " or ", then adds the first key of each remaining
// action. With the defaults, slot 0 gives "Arrows" and slot 1 "WASD", so the line begins "Arrows
// or WASD drive". Parts without a key are left out, and without a world the text is empty.
std::string KeyboardHintText() {
  const engine::InputBindings* bindings = PlayerBindings();
  if (!bindings) return {};
  std::string drive;
  for (std::size_t slot = 0; slot < engine::kBindingKeySlots; ++slot) {
    const std::string keys = DrivingKeys(*bindings, slot);
    if (!keys.empty()) drive += (drive.empty() ? "" : " or ") + keys;
  }
  std::string text = drive.empty() ? std::string() : drive + " drive";
  const struct {
    PlayerAction action;
    const char* what;
  } rest[] = {{PlayerAction::Handbrake, "handbrake"},
              {PlayerAction::Nitro, "nitro"},
              {PlayerAction::Camera, "view"},
              {PlayerAction::Respawn, "respawn"},
              {PlayerAction::Pause, "pause"}};
  for (const auto& item : rest) {
    const std::string key = FirstKey(*bindings, item.action);
    if (key.empty()) continue;
    // The two-space gap goes in only when something precedes it, so the line does not start with
    // blanks if no driving keys are complete.
    text += (text.empty() ? "" : "  ") + key + " " + item.what;
  }
  return text;
}

}  // namespace game
