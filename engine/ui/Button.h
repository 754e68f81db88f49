#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A control that calls its click listeners when a pointer is pressed and released over it.
/// A non-interactable button is greyed, calls nothing and still covers what lies beneath it.
/// Pointer down and up listeners see the press itself (a down while interactable is always
/// followed by its up, even if the button was made non-interactable meanwhile).
class Button : public Selectable {
 public:
  UiEvent<> onClick;
  UiEvent<const PointerEventData&> onPointerDown;
  UiEvent<const PointerEventData&> onPointerUp;

  bool HandlesPointerEvent(PointerEventKind kind) const override;

 protected:
  void OnPointer(PointerEventKind kind, PointerEventData& data) override;

 private:
  bool downDelivered_ = false;
};

}  // namespace engine
