#pragma once

#include "vehicles/VehiclePrefabs.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class camerhight;
class ending;
class moneyadd;
class reset;
class slowmotions;

/// A drivable vehicle with the level's behaviours on it.
struct LevelVehicle : PlayerVehicle {
  moneyadd* pickups = nullptr;
  camerhight* cameraZones = nullptr;
  reset* resetter = nullptr;
  slowmotions* stunt = nullptr;
  ending* end = nullptr;
};

/// The drivable garage vehicle `index` (or the kids' vehicle with `kids`) as BuildGarageVehicle
/// makes it, plus what a level needs of it: ring and hazard pickups, camera zones, reset volumes,
/// the respawn key, stunt zones and the finish (`moneyadd` before `camerhight`). Every hook runs
/// once all of them are attached.
LevelVehicle BuildLevelVehicle(bool kids, int index, engine::Transform* parent = nullptr);

}  // namespace game
