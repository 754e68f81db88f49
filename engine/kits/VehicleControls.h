#pragma once

namespace engine {

/// The driver's inputs to a vehicle for one physics step.
struct VehicleControls {
  float steer = 0.0f;      ///< −1…1, positive turns right
  float throttle = 0.0f;   ///< −1…1, negative drives backwards
  float brake = 0.0f;      ///< 0…1
  float handbrake = 0.0f;  ///< 0…1
};

}  // namespace engine
