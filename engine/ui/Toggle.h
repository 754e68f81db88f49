#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// An on/off control; a click flips it. Its check-mark graphic is shown while it is on.
class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Notifies the listeners when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  Graphic* graphic() const;
  void SetGraphic(Graphic* checkmark);

  bool HandlesPointerEvent(PointerEventKind kind) const override;
  void OnEnable() override;

 protected:
  void OnPointer(PointerEventKind kind, PointerEventData& data) override;

 private:
  void Set(bool on, bool notify);
  void ShowCheckmark();

  bool isOn_ = false;
  Handle<Graphic> checkmark_;
};

}  // namespace engine
