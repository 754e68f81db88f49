/*
 * Assembles drivable vehicles in code: a shared chassis step makes the object with its body and
 * box, then each function adds its own vehicle component and tuning. Wheels are left to the
 * component's Start, which creates them from the def when it finds none.
 */
#include "engine/kits/VehicleBuilder.h"

#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

GameObject& CreateChassis(std::string name, const WheeledVehicleDef& def, const Vector3& position,
                          const Quaternion& rotation) {
  GameObject& object = GameObject::Create(std::move(name));
  object.transform().SetPositionAndRotation(position, rotation);
  Rigidbody& body = object.AddComponent<Rigidbody>();
  body.SetMass(def.mass);
  body.SetCenterOfMass(def.centerOfMass);
  object.AddComponent<BoxCollider>().SetSize(def.chassisSize);
  return object;
}

}  // namespace

WheeledVehicle& CreateWheeledVehicle(std::string name, const WheeledVehicleDef& def,
                                     const Vector3& position, const Quaternion& rotation) {
  ConstructionScope scope;  // hooks run once everything below is set
  GameObject& object = CreateChassis(std::move(name), def, position, rotation);
  auto& vehicle = object.AddComponent<WheeledVehicle>();
  vehicle.SetDef(def);
  return vehicle;
}

GearedCar& CreateGearedCar(std::string name, const GearedCarSettings& settings,
                           const Vector3& position, const Quaternion& rotation) {
  // Declared first so that it is destroyed last, on return, when the settings are already in
  // place.
  ConstructionScope scope;
  // Mass, centre of mass and box size come from the chassis def nested in the settings.
  GameObject& object = CreateChassis(std::move(name), settings.chassis, position, rotation);
  auto& car = object.AddComponent<GearedCar>();
  car.settings = settings;
  return car;
}

}  // namespace engine
