/*
 * Gives each vehicle class its dimensions and turns them into wheel mounts and a ride height. A
 * class function starts from a default WheeledVehicleDef and sets just what differs, so a field it
 * leaves out keeps the engine's default. LayoutOf takes everything but the tyre width and the
 * spring sag from ClassGeometry, so a changed wheelbase or radius reaches the mounts and the ride
 * height together.
 */
#include "vehicles/VehicleLayout.h"

namespace game {

namespace {

using engine::Vector3;
using engine::WheeledVehicleDef;

// Sag of a loaded spring at the baseline stiffness (g / (wheels × stiffness)), rounded.
constexpr float kSag = 0.08f;

WheeledVehicleDef Car() {
  WheeledVehicleDef d;
  d.chassisSize = {1.8f, 0.6f, 4.2f};
  return d;
}

WheeledVehicleDef Muscle() {
  WheeledVehicleDef d;
  d.wheelbase = 2.85f;
  d.track = 1.7f;
  d.wheelRadius = 0.37f;
  d.suspensionRestLength = 0.28f;
  d.chassisSize = {1.9f, 0.55f, 4.6f};
  return d;
}

WheeledVehicleDef OffRoad() {
  WheeledVehicleDef d;
  d.wheelbase = 2.7f;
  d.track = 1.8f;
  d.wheelRadius = 0.46f;
  d.wheelMountHeight = -0.2f;
  d.suspensionRestLength = 0.38f;
  d.suspensionTravel = 0.32f;
  d.centerOfMass = {0.0f, -0.55f, 0.0f};
  d.chassisSize = {1.9f, 0.8f, 4.3f};
  return d;
}

WheeledVehicleDef Truck() {
  WheeledVehicleDef d;
  d.wheelbase = 4.4f;
  d.track = 2.0f;
  d.wheelRadius = 0.52f;
  d.wheelMountHeight = -0.45f;
  d.suspensionRestLength = 0.35f;
  d.centerOfMass = {0.0f, -0.85f, 0.3f};
  d.chassisSize = {2.3f, 1.2f, 6.6f};
  return d;
}

WheeledVehicleDef Monster() {
  WheeledVehicleDef d;
  d.wheelbase = 3.1f;
  d.track = 2.5f;
  d.wheelRadius = 0.85f;
  d.wheelMountHeight = -0.35f;
  d.suspensionRestLength = 0.5f;
  d.suspensionTravel = 0.42f;
  d.centerOfMass = {0.0f, -1.1f, 0.0f};
  d.chassisSize = {2.2f, 0.9f, 4.3f};
  return d;
}

WheeledVehicleDef Kids() {
  WheeledVehicleDef d;
  d.wheelbase = 1.6f;
  d.track = 1.25f;
  d.wheelRadius = 0.3f;
  d.wheelMountHeight = -0.12f;
  d.suspensionRestLength = 0.22f;
  d.suspensionTravel = 0.18f;
  d.centerOfMass = {0.0f, -0.3f, 0.0f};
  d.chassisSize = {1.3f, 0.55f, 2.3f};
  return d;
}

float WheelWidth(VehicleClass c) {
  switch (c) {
    case VehicleClass::MuscleCar:
      return 0.32f;
    case VehicleClass::OffRoader:
      return 0.34f;
    case VehicleClass::Truck:
      return 0.36f;
    case VehicleClass::MonsterTruck:
      return 0.7f;
    case VehicleClass::KidsCar:
      return 0.24f;
    case VehicleClass::Car:
      break;
  }
  return 0.26f;
}

}  // namespace

WheeledVehicleDef ClassGeometry(VehicleClass vehicleClass) {
  switch (vehicleClass) {
    case VehicleClass::Car:
      return Car();
    case VehicleClass::MuscleCar:
      return Muscle();
    case VehicleClass::OffRoader:
      return OffRoad();
    case VehicleClass::Truck:
      return Truck();
    case VehicleClass::MonsterTruck:
      return Monster();
    case VehicleClass::KidsCar:
      return Kids();
  }
  // Reached just by a value outside the enum. The switch has no default, so a compiler can warn
  // when a new class is missing.
  return Car();
}

VehicleLayout LayoutOf(VehicleClass vehicleClass) {
  const WheeledVehicleDef d = ClassGeometry(vehicleClass);
  VehicleLayout layout;
  layout.chassis = d.chassisSize;
  // The chassis centre stands a mount drop, a sagged spring and a wheel radius above the ground.
  // The mount height is negative below the centre, so subtracting it adds: a truck gets 0.35 +
  // 0.52 + 0.45 - 0.08 = 1.24.
  layout.rideHeight = d.suspensionRestLength + d.wheelRadius - d.wheelMountHeight - kSag;
  const float x = d.track * 0.5f;
  const float width = WheelWidth(vehicleClass);
  std::vector<float> axles{d.wheelbase * 0.5f, -d.wheelbase * 0.5f};
  // Trucks carry a tandem rear axle.
  if (vehicleClass == VehicleClass::Truck)
    axles = {d.wheelbase * 0.5f, -d.wheelbase * 0.25f, -d.wheelbase * 0.5f};
  // Front axle first and left before right, because the builders number wheels by their position
  // here: 0 is front left, 1 front right. A truck, with axles at 2.2, -1.1 and -2.2, gets six.
  for (const float z : axles) {
    for (const float side : {-1.0f, 1.0f}) {
      layout.wheels.push_back({Vector3{side * x, d.wheelMountHeight, z}, d.wheelRadius, width});
    }
  }
  return layout;
}

}  // namespace game
