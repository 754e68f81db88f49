#pragma once

#include "vehicles/ControlLayoutSwitch.h"

namespace game {

/// The layout switch of the pause panel: it starts from the stored layout and stores every
/// change.
class controlswitch1 final : public ControlLayoutSwitch {
 public:
  void OnEnable() override;
  /// Toggles between the layouts and stores the new one.
  void Switch();
  void LeftRight();
  void Streeing();
};

}  // namespace game
