#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class TouchPad;
class Transform;
}  // namespace engine

namespace game {

class VehicleSelection;

/// Turns the garage's current vehicle like a turntable while a customization panel is open: a
/// finger on the touch pad spins it, otherwise it keeps turning slowly.
class SelectionCamMovemoment : public engine::Component {
 public:
  /// The point the vehicle turns about; set by the vehicle selection.
  engine::Transform* vehicleRoot = nullptr;
  float cameraRotateSpeed = 5.0f;

  void OnEnable() override;
  void Update() override;

 private:
  engine::Handle<VehicleSelection> vs;
  engine::Handle<engine::TouchPad> touchPad;
  /// Current turn per frame, degrees.
  float x = 0.0f;
};

}  // namespace game
