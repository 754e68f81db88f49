#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class PressHoldButton;
}

namespace game {

class VehicleStandardInput;

/// Binds one on-screen hold control to the driving input: pressing calls the entry point with
/// the pressed value, releasing with the released one. It follows the control's pressed state,
/// so code holding the control down (a nitro pad) drives as a finger does.
class ControlButtonInput final : public engine::Component {
 public:
  enum class Action { Race, Brake, SteerLeft, SteerRight, Handbrake, Nitro };

  Action action = Action::Race;
  engine::Handle<engine::PressHoldButton> button;
  engine::Handle<VehicleStandardInput> input;

  void Update() override;
  void OnDisable() override;

 private:
  void Send(bool pressed);

  bool pressed_ = false;
};

}  // namespace game
