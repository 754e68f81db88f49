#pragma once

#include "vehicles/ControlLayoutSwitch.h"

namespace game {

/// The layout switch of the settings panel: two choices that store the layout, and a toggle
/// that only previews it.
class controlswitch final : public ControlLayoutSwitch {
 public:
  /// The arrows layout, stored.
  void LeftRight();
  /// The steering wheel layout, stored.
  void Streeing();
  /// Toggles what is shown without storing it; the first press always shows the wheel.
  void Switch();
};

}  // namespace game
