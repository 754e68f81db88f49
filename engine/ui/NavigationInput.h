#pragma once

#include <optional>

#include "engine/ui/FocusMove.h"

namespace engine {

/// What the keyboard and the pad ask of a menu in one frame.
struct NavigationCommands {
  std::optional<FocusMove> move;
  /// The move is a held direction's repeat.
  bool repeated = false;
  bool submit = false;
  bool cancel = false;
  /// Only the mouse or a finger was used this frame (the focus highlight steps aside).
  bool pointerUsed = false;

  bool any() const { return move.has_value() || submit || cancel; }
};

/// Turns this frame's input into menu commands: arrows, Tab / Shift-Tab, the pad's d-pad and
/// left stick move; Return, the keypad's Enter, Space and the pad's A submit; Escape and the
/// pad's B cancel. A held direction repeats after a pause, in real time, so it works while the
/// game is paused.
class NavigationInput {
 public:
  static constexpr float kRepeatDelay = 0.4f;
  static constexpr float kRepeatInterval = 0.12f;
  /// The stick counts as pushed beyond this, and as back at rest below kStickRest.
  static constexpr float kStickPushed = 0.5f;
  static constexpr float kStickRest = 0.3f;

  NavigationCommands Read(float realSeconds);
  /// Whether a submit key or button went down this frame (for a panel that takes any tap).
  static bool SubmitPressed();

 private:
  std::optional<FocusMove> StickDirection();

  std::optional<FocusMove> repeating_;
  float untilRepeat_ = 0.0f;
  std::optional<FocusMove> stick_;
};

}  // namespace engine
