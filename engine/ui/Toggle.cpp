/*
 * Keeps an on/off state and its check mark in step. Setters and clicks both end in Set, which
 * stores the state, updates the mark and then notifies if asked; a new graphic or enabling just
 * refreshes the mark.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  // An unchanged value returns early, so setting true twice notifies once.
  if (isOn_ == on) return;
  isOn_ = on;
  ShowCheckmark();
  if (notify) onValueChanged.Invoke(isOn_);
}

Graphic* Toggle::graphic() const {
  return checkmark_.get();
}

void Toggle::SetGraphic(Graphic* checkmark) {
  checkmark_ = checkmark;
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (Graphic* g = checkmark_.get()) g->SetEnabled(isOn_);
}

bool Toggle::HandlesPointerEvent(PointerEventKind kind) const {
  return kind == PointerEventKind::PointerClick || Selectable::HandlesPointerEvent(kind);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowCheckmark();
}

void Toggle::OnPointer(PointerEventKind kind, PointerEventData& /*data*/) {
  if (kind == PointerEventKind::PointerClick && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
