#include "engine/ui/PressHoldButton.h"

namespace engine {

void PressHoldButton::OnPointer(PointerEventKind kind, PointerEventData& /*data*/) {
  if (kind == PointerEventKind::PointerDown && IsInteractable()) {
    held_ = true;
    pressed = true;
    ApplyStateLook();
    onPressed.Invoke();
  } else if (kind == PointerEventKind::PointerUp && held_) {
    held_ = false;
    pressed = false;
    ApplyStateLook();
    onReleased.Invoke();
  }
}

void PressHoldButton::LateUpdate() {
  ApplyStateLook();
}

void PressHoldButton::OnDisable() {
  // A control that disappears under the finger is let go.
  held_ = false;
  pressed = false;
  Selectable::OnDisable();
}

}  // namespace engine
