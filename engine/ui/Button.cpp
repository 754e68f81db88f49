/*
 * Turns pointer events into the button's click, down and up events, using downDelivered_ to pair a
 * reported press with its release.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::HandlesPointerEvent(PointerEventKind kind) const {
  return kind == PointerEventKind::PointerClick || Selectable::HandlesPointerEvent(kind);
}

void Button::OnPointer(PointerEventKind kind, PointerEventData& data) {
  switch (kind) {
    case PointerEventKind::PointerDown:
      if (!IsInteractable()) return;
      downDelivered_ = true;
      onPointerDown.Invoke(data);
      break;
    case PointerEventKind::PointerUp:
      // An up whose down was withheld is dropped; interactability is not tested here.
      if (!downDelivered_) return;
      downDelivered_ = false;
      onPointerUp.Invoke(data);
      break;
    case PointerEventKind::PointerClick:
      if (IsInteractable()) onClick.Invoke();
      break;
    default:
      break;
  }
}

}  // namespace engine
