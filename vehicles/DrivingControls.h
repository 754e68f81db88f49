#pragma once

#include <array>

#include "engine/ui/PressHoldButton.h"  // complete, so the pieces convert to Selectable handles

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Steeringwheel;
class VehicleStandardInput;

/// The on-screen driving controls, laid out for a landscape screen: steering bottom left
/// (arrows or the wheel), pedals bottom right, the handbrake beside them and nitro above.
struct DrivingControls {
  engine::GameObject* root = nullptr;  ///< "DrivingControls", filling its parent
  /// The level controller's `carcontrols`: 0 left arrow, 1 right arrow, 3 the arrows' pad
  /// (shown with the arrows layout); 2 the steering wheel, 4 its base (the wheel layout).
  std::array<engine::GameObject*, 5> carcontrols{};
  engine::PressHoldButton* race = nullptr;       ///< "RaceButton", the accelerate pedal
  engine::PressHoldButton* brake = nullptr;      ///< "BrakeButton"
  engine::PressHoldButton* handbrake = nullptr;  ///< "HandbrakeButton"
  /// "NitroButton"; its first child is the highlight. Hidden until a pickup (free mode shows it).
  engine::PressHoldButton* nitro = nullptr;
  Steeringwheel* wheel = nullptr;
};

/// Builds the controls under `parent` (a screen canvas or a panel filling it), every control
/// bound to `input`. The arrows layout is shown; the level controller applies "carcontrol".
DrivingControls BuildDrivingControls(engine::Transform& parent, VehicleStandardInput& input);

}  // namespace game
