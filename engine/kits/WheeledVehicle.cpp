/*
 * Passes the public input fields, unclamped, to the base class.
 */
#include "engine/kits/WheeledVehicle.h"

namespace engine {

VehicleControls WheeledVehicle::ReadControls() {
  return {steerInput, throttleInput, brakeInput, handbrakeInput};
}

}  // namespace engine
