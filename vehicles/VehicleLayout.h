#pragma once

#include <vector>

#include "engine/kits/WheeledVehicleDef.h"
#include "engine/math/Vector3.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {

/// One wheel of a class layout, in the chassis frame (origin at the chassis collider's centre).
struct WheelMount {
  engine::Vector3 position;  ///< suspension mount
  float radius = 0.36f;
  float width = 0.26f;
};

/// The shape of a class that the body, the wheels and the physics must agree on.
struct VehicleLayout {
  engine::Vector3 chassis;  ///< collider box
  std::vector<WheelMount> wheels;
  /// Height of the chassis centre above the ground with the springs loaded.
  float rideHeight = 0.0f;
};

/// The shape of a class (wheelbase, track, wheels, suspension travel, centre of mass, chassis)
/// with the engine's default handling: the handling itself comes from assets/vehicles.json.
engine::WheeledVehicleDef ClassGeometry(VehicleClass vehicleClass);
/// The layout matching ClassGeometry.
VehicleLayout LayoutOf(VehicleClass vehicleClass);

}  // namespace game
