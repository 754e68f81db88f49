/*
 * Each frame picks one input kind: touch support or pointer use shows the controls, otherwise a
 * key or pad press fades them. With no input the last state holds.
 */
#include "vehicles/ControlsForDevice.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace game {

namespace {

// Smaller axis values are ignored, so a stick resting slightly off centre doesn't hide the
// controls.
constexpr float kPadMoved = 0.3f;

bool PointerUsed() {
  using engine::Input;
  return Input::GetAxisRaw("Mouse X") != 0.0f || Input::GetAxisRaw("Mouse Y") != 0.0f ||
         Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1) || Input::touchCount() > 0;
}

bool KeysOrPadUsed() {
  using engine::Input;
  using engine::PadAxis;
  using engine::PadButton;
  if (Input::anyKeyDown()) return true;  // mouse presses are taken first, as the pointer
  for (std::size_t b = 0; b < engine::kPadButtonCount; ++b) {
    if (Input::GetPadButtonDown(static_cast<PadButton>(b))) return true;
  }
  for (std::size_t a = 0; a < engine::kPadAxisCount; ++a) {
    if (std::fabs(Input::GetPadAxis(static_cast<PadAxis>(a))) > kPadMoved) return true;
  }
  return false;
}

}  // namespace

void ControlsForDevice::Update() {
  if (engine::Input::touchSupported() || PointerUsed()) {
    Show(true);
  } else if (KeysOrPadUsed()) {
    Show(false);
  }
}

void ControlsForDevice::Show(bool shown) {
  // Without this, a second fade would record the zero alphas as the ones to restore.
  if (shown == shown_) return;
  shown_ = shown;
  if (shown) {
    for (const auto& [graphic, alpha] : faded_) {
      if (graphic) graphic->SetAlpha(alpha);
    }
    faded_.clear();
    return;
  }
  // Inactive children are included, so a layout or button switched on while faded stays invisible
  // too.
  for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
    faded_.emplace_back(graphic, graphic->color().a);
    graphic->SetAlpha(0.0f);
  }
}

}  // namespace game
