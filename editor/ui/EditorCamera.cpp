/*
 * Turns mouse and pad input into changes of an orbit view and then places the camera from that
 * view. Input never moves the transform directly: it goes through `view`, and Apply copies the eye
 * and rotation across. A mouse drag is remembered between frames in drag_ and lastPointer_, so
 * each frame adds only the pointer's latest movement.
 */
#include "editor/ui/EditorCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace game {

using engine::Input;
using engine::KeyCode;

namespace {

bool Held(KeyCode a, KeyCode b) {
  return Input::GetKey(a) || Input::GetKey(b);
}

float FieldOfView(const engine::Component& self) {
  const auto* lens = self.GetComponent<engine::Camera>();
  return lens ? lens->fieldOfView() : 60.0f;
}

}  // namespace

void EditorCamera::Frame(const engine::Bounds& box) {
  const auto* lens = GetComponent<engine::Camera>();
  view.Frame(box, FieldOfView(*this), lens ? lens->aspect() : 16.0f / 9.0f);
  Apply();
}

void EditorCamera::Apply() {
  transform().SetPositionAndRotation(view.Eye(), view.Rotation());
}

void EditorCamera::LateUpdate() {
  ReadMouse();
  ReadPad();
  if (Input::GetKeyDown(KeyCode::F) || Input::GetPadButtonDown(engine::PadButton::Y)) {
    if (onFrameKey) onFrameKey();
  }
  // Applying last lets this frame's mouse, pad and framing changes show in the same frame.
  Apply();
}

void EditorCamera::ReadMouse() {
  const engine::Vector3 mouse = Input::mousePosition();
  const engine::Vector2 pointer{mouse.x, mouse.y};
  const bool alt = Held(KeyCode::LeftAlt, KeyCode::RightAlt);
  const bool shift = Held(KeyCode::LeftShift, KeyCode::RightShift);
  const bool left = Input::GetMouseButton(0), right = Input::GetMouseButton(1),
             middle = Input::GetMouseButton(2);
  const bool pressed =
      Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1) || Input::GetMouseButtonDown(2);
  // The kind of drag is fixed by the press that starts it: a second button or a changed modifier
  // does not switch it, and it carries on if the pointer crosses a panel.
  if (pressed && drag_ == Drag::None && !engine::EventSystem::IsPointerOverGameObject()) {
    // A plain left press selects in the view; it only moves the camera with a modifier.
    if (middle || (shift && (left || right))) {
      drag_ = Drag::Pan;
    } else if (right || (alt && left)) {
      drag_ = Drag::Orbit;
    }
    // Moving the last pointer here makes the delta below zero on the frame of the press, so the
    // view does not jump.
    lastPointer_ = pointer;
  }
  if (!left && !right && !middle) drag_ = Drag::None;
  const engine::Vector2 delta = pointer - lastPointer_;
  lastPointer_ = pointer;
  if (drag_ == Drag::Orbit) {
    // A drag of 100 pixels to the right turns the view by 30 degrees.
    view.Orbit(delta.x * kDegreesPerPixel, -delta.y * kDegreesPerPixel);
  } else if (drag_ == Drag::Pan) {
    const auto* lens = GetComponent<engine::Camera>();
    view.Pan(delta, lens ? static_cast<float>(lens->pixelHeight()) : 720.0f, FieldOfView(*this));
  }
  const float wheel = Input::mouseScrollDelta().y;
  if (wheel != 0.0f && !engine::EventSystem::IsPointerOverGameObject()) view.Zoom(wheel);
}

void EditorCamera::ReadPad() {
  // Unscaled time keeps the pad working at the same speed when game time is slowed or stopped.
  // Holding both shoulders gives 1 - 1 = 0, no turn.
  const float dt = engine::Time::unscaledDeltaTime();
  const float turn = static_cast<float>(Input::GetPadButton(engine::PadButton::RightShoulder)) -
                     static_cast<float>(Input::GetPadButton(engine::PadButton::LeftShoulder));
  view.Orbit(turn * kPadDegreesPerSecond * dt, 0.0f);
  const float zoom = Input::GetPadAxis(engine::PadAxis::RightTrigger) -
                     Input::GetPadAxis(engine::PadAxis::LeftTrigger);
  view.Zoom(zoom * kPadZoomStepsPerSecond * dt);
}

}  // namespace game
