#pragma once

#include <string>

#include "engine/kits/GearedCar.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/kits/WheeledVehicleDef.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A drivable wheeled vehicle made in code: a Rigidbody, a chassis box of the def's size, the
/// component and (at Start) four wheel children laid out by the def. Visuals are added apart.
WheeledVehicle& CreateWheeledVehicle(std::string name, const WheeledVehicleDef& def,
                                     const Vector3& position,
                                     const Quaternion& rotation = Quaternion::identity());

/// The same for a geared car.
GearedCar& CreateGearedCar(std::string name, const GearedCarSettings& settings,
                           const Vector3& position,
                           const Quaternion& rotation = Quaternion::identity());

}  // namespace engine
