#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/PrefKeys.h"
#include "engine/kits/WheeledVehicleDef.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Material;
class Rigidbody;
class Transform;
class WheeledVehicle;
}  // namespace engine

namespace game {

class VehicleNitro1;

/// The silhouette family of a vehicle: its body shape, wheel size and handling baseline.
enum class VehicleClass { Car, MuscleCar, OffRoader, Truck, MonsterTruck, KidsCar };

/// The class's key in assets/vehicles.json: "car", "muscle", "offroad", "truck", "monster", "kids".
const char* VehicleClassKey(VehicleClass vehicleClass);

/// What the garage, the menus and the scenes need to know about one vehicle.
struct VehicleSpec {
  VehicleClass vehicleClass = VehicleClass::Car;
  engine::Color bodyColor = engine::Color::white();
  /// What the garage calls it ("BLAZE GT"); each vehicle has its own.
  std::string displayName;
  /// Scene object name, counting from 1: "PlayerCar4", "Monster Truck12", "Truck5", "KidsCar2".
  std::string objectName;
  /// The customization record's name, "vehicle" + (index + 1) + "Data" (garage vehicles only).
  std::string recordName;
  /// Handling from assets/vehicles.json (class, then the vehicle's own) on the class's geometry.
  engine::WheeledVehicleDef def;
};

/// The garage vehicle `index` (0–28); an index out of range gives vehicle 0 with one log line.
const VehicleSpec& GarageVehicleSpec(int index);
/// The kids' vehicle `index` (0–4); out of range gives vehicle 0 with one log line.
const VehicleSpec& KidsVehicleSpec(int index);
/// Reads the vehicle tuning file again (tests, hot tuning); a broken file keeps the defaults
/// and logs one line naming it.
void ReloadVehicleSpecs();

/// A drivable vehicle and the components the scene builder wires up.
struct PlayerVehicle {
  engine::GameObject* root = nullptr;
  engine::WheeledVehicle* physics = nullptr;
  engine::Rigidbody* body = nullptr;
  VehicleNitro1* nitro = nullptr;
};

/// The drivable garage vehicle `index`, tagged "Player", under `parent` (or at the root) at
/// the origin: rigid body, chassis collider, wheel colliders, body model, turning wheels,
/// afterburners, dust and sparks and nitro (levelplay's BuildLevelVehicle adds the level's
/// behaviours). Its first child is the inactive "Explosion" effect. Built inside a
/// construction scope: hooks run when the builder returns, so set fields on an inactive vehicle
/// (or within your own scope) when Awake must see them.
PlayerVehicle BuildGarageVehicle(int index, engine::Transform* parent = nullptr);
/// The same for the kids' vehicle `index`.
PlayerVehicle BuildKidsVehicle(int index, engine::Transform* parent = nullptr);

/// The body paint of garage vehicle `index`, shared by its drivable vehicle and its models:
/// the garage repaints it (colour and the "_1Decal" slot).
std::shared_ptr<engine::Material> GarageVehiclePaint(int index);

/// Body only (no physics), for the garage and the finish showcase: the model of garage
/// vehicle `index` under `parent`, wheels included, standing on y = 0. The drivable vehicle has
/// the same parts; see VehicleModelParts.
engine::GameObject& BuildVehicleModel(int index, engine::Transform& parent);
/// Body only of the kids' vehicle `index`.
engine::GameObject& BuildKidsVehicleModel(int index, engine::Transform& parent);

/// The parts of a vehicle model or drivable vehicle the garage customizes.
struct VehicleModelParts {
  /// "Body": the transform the stance moves (local y); its paint is `paint`.
  engine::Transform* body = nullptr;
  std::shared_ptr<engine::Material> paint;
  /// "Sticker": a thin transparent shell over the body for vinyls ("_MainTex", "_Color").
  std::shared_ptr<engine::Material> sticker;
  /// "WheelAnchor0".."N": 0 front left, 1 front right, then the rear axles left, right; each
  /// holds its "Tyre" (with the stock "Rim").
  std::vector<engine::Transform*> wheelAnchors;
  /// "LED": the underglow, inactive until bought.
  engine::GameObject* led = nullptr;
};
/// Finds the parts of a vehicle built by this file; absent parts read as null.
VehicleModelParts FindVehicleModelParts(engine::GameObject& vehicle);

}  // namespace game
