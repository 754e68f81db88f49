/*
 * Keeps the pointer state of a control and shows it as a tint on a target graphic. Pointer events
 * update a count of pointers inside and a held flag; currentState derives the state from those and
 * the interactable flag, and ApplyStateLook tints the target to match. Code that changes one of
 * these inputs must call ApplyStateLook afterwards, since nothing here polls.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Drops the hold, so the control does not come back pressed when it is made interactable again.
  if (!interactable_) pointerDown_ = false;
  ApplyStateLook();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled();
}

Graphic* Selectable::targetGraphic() const {
  return target_.get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // White with no grey is the neutral tint; without this the old graphic would keep the colour of
  // its last state.
  if (Graphic* old = target_.get(); old && old != graphic) old->SetStateTint(Color::white(), 0.0f);
  target_ = graphic;
  ApplyStateLook();
}

Image* Selectable::image() const {
  return dynamic_cast<Image*>(target_.get());
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  ApplyStateLook();
}

// The first match wins: disabled hides a press, and a press hides the highlight.
Selectable::State Selectable::currentState() const {
  if (!interactable_) return State::Disabled;
  if (LooksPressed()) return State::Pressed;
  if (pointersInside_ > 0) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyStateLook() {
  Graphic* g = target_.get();
  if (!g) return;
  switch (currentState()) {
    case State::Normal:
      g->SetStateTint(colors_.normalColor, 0.0f);
      break;
    case State::Highlighted:
      g->SetStateTint(colors_.highlightedColor, 0.0f);
      break;
    case State::Pressed:
      g->SetStateTint(colors_.pressedColor, 0.0f);
      break;
    case State::Disabled:
      g->SetStateTint(colors_.disabledColor, colors_.disabledGrey);
      break;
  }
}

bool Selectable::HandlesPointerEvent(PointerEventKind kind) const {
  return kind == PointerEventKind::PointerEnter || kind == PointerEventKind::PointerExit ||
         kind == PointerEventKind::PointerDown || kind == PointerEventKind::PointerUp;
}

void Selectable::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
  switch (kind) {
    case PointerEventKind::PointerEnter:
      ++pointersInside_;
      break;
    case PointerEventKind::PointerExit:
      // OnDisable may have zeroed the count while a pointer was inside, so that pointer's later
      // exit must not take it below zero.
      if (pointersInside_ > 0) --pointersInside_;
      break;
    case PointerEventKind::PointerDown:
      if (IsInteractable() && data.button == 0) {
        pointerDown_ = true;
        if (auto* navigator = FocusNavigator::current()) navigator->Pressed(*this);
      }
      break;
    case PointerEventKind::PointerUp:
      pointerDown_ = false;
      break;
    default:
      break;
  }
  // The look is current before OnPointer runs, so an override works with the updated state.
  ApplyStateLook();
  OnPointer(kind, data);
}

void Selectable::Awake() {
  RectTransform::Require(gameObject());
  if (!target_) target_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  ApplyStateLook();
}

void Selectable::OnDisable() {
  pointersInside_ = 0;
  pointerDown_ = false;
  ApplyStateLook();
}

}  // namespace engine
