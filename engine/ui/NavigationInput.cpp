/*
 * Polls keyboard, pad and pointer once per Read and turns them into at most one move plus submit
 * and cancel flags. Read carries the repeating direction, its countdown and the last stick
 * direction from call to call, so it should run once per frame with that frame's real time.
 */
#include "engine/ui/NavigationInput.h"

#include <array>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {
namespace {

struct DirectionInputs {
  FocusMove move;
  KeyCode key;
  PadButton pad;
};

// The order settles ties: when several go down in one frame, the first listed wins.
constexpr std::array<DirectionInputs, 4> kDirections{{
    {FocusMove::Up, KeyCode::UpArrow, PadButton::DPadUp},
    {FocusMove::Down, KeyCode::DownArrow, PadButton::DPadDown},
    {FocusMove::Left, KeyCode::LeftArrow, PadButton::DPadLeft},
    {FocusMove::Right, KeyCode::RightArrow, PadButton::DPadRight},
}};

bool ShiftHeld() {
  return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
}

FocusMove TabMove() {
  return ShiftHeld() ? FocusMove::Previous : FocusMove::Next;
}

bool PointerUsed() {
  return Input::GetAxisRaw("Mouse X") != 0.0f || Input::GetAxisRaw("Mouse Y") != 0.0f ||
         Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1) || Input::touchCount() > 0;
}

}  // namespace

std::optional<FocusMove> NavigationInput::StickDirection() {
  const float x = Input::GetPadAxis(PadAxis::LeftX);
  const float y = Input::GetPadAxis(PadAxis::LeftY);
  if (std::fabs(x) < kStickRest && std::fabs(y) < kStickRest) return std::nullopt;
  // Between the two limits the last answer stands, so a stick wavering around 0.5 doesn't fire
  // again and again: at 0.4 a pushed stick still counts as pushed, a resting one as resting.
  if (std::fabs(x) < kStickPushed && std::fabs(y) < kStickPushed) return stick_;  // in between
  if (std::fabs(x) >= std::fabs(y)) return x > 0.0f ? FocusMove::Right : FocusMove::Left;
  return y > 0.0f ? FocusMove::Up : FocusMove::Down;
}

bool NavigationInput::SubmitPressed() {
  return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
         Input::GetKeyDown(KeyCode::Space) || Input::GetPadButtonDown(PadButton::A);
}

NavigationCommands NavigationInput::Read(float realSeconds) {
  NavigationCommands commands;

  // A direction that went down this frame moves at once; one still held repeats.
  std::optional<FocusMove> pressed;
  std::optional<FocusMove> held;
  for (const DirectionInputs& d : kDirections) {
    if (!pressed && (Input::GetKeyDown(d.key) || Input::GetPadButtonDown(d.pad))) pressed = d.move;
    if (!held && (Input::GetKey(d.key) || Input::GetPadButton(d.pad))) held = d.move;
  }
  if (!pressed && Input::GetKeyDown(KeyCode::Tab)) pressed = TabMove();
  if (!held && Input::GetKey(KeyCode::Tab)) held = TabMove();
  const std::optional<FocusMove> stick = StickDirection();
  // Needs last frame's stick_, so it must come before the assignment below; only a change of
  // direction counts as a press.
  if (!pressed && stick && stick != stick_) pressed = stick;
  if (!held) held = stick;
  stick_ = stick;

  if (pressed) {
    commands.move = pressed;
    repeating_ = pressed;
    untilRepeat_ = kRepeatDelay;
  } else if (repeating_ && held == repeating_) {
    untilRepeat_ -= realSeconds;
    if (untilRepeat_ <= 0.0f) {
      commands.move = repeating_;
      commands.repeated = true;
      // Adding keeps the overshoot: at -0.02 the next repeat is due in 0.10 s, so frame length
      // doesn't slow the rate.
      untilRepeat_ += kRepeatInterval;
    }
  } else {
    // Released or changed, for instance by Shift going down while Tab is held; repeating then
    // needs a new press.
    repeating_.reset();
  }

  commands.submit = SubmitPressed();
  commands.cancel = Input::GetKeyDown(KeyCode::Escape) || Input::GetPadButtonDown(PadButton::B);
  // any() reads move, submit and cancel, so this comes after them.
  commands.pointerUsed = !commands.any() && PointerUsed();
  return commands;
}

}  // namespace engine
