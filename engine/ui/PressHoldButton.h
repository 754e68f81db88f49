#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// An on-screen control read by holding it (nitro, pedals): `pressed` is true from a pointer
/// going down on it until that pointer goes up, wherever it has moved meanwhile. Code may write
/// `pressed` as well, to hold the control down for a while; the pressed look follows it.
class PressHoldButton : public Selectable {
 public:
  bool pressed = false;
  /// A pointer went down on it / the holding pointer went up.
  UiEvent<> onPressed;
  UiEvent<> onReleased;

  void LateUpdate() override;
  void OnDisable() override;

 protected:
  void OnPointer(PointerEventKind kind, PointerEventData& data) override;
  bool LooksPressed() const override { return pressed; }

 private:
  bool held_ = false;  // a pointer holds it (as opposed to code)
};

}  // namespace engine
