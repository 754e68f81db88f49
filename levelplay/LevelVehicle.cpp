#include "levelplay/LevelVehicle.h"

#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "levelplay/RespawnKey.h"
#include "levelplay/camerhight.h"
#include "levelplay/ending.h"
#include "levelplay/moneyadd.h"
#include "levelplay/reset.h"
#include "levelplay/slowmotions.h"

namespace game {

LevelVehicle BuildLevelVehicle(bool kids, int index, engine::Transform* parent) {
  engine::ConstructionScope scope;
  LevelVehicle built{kids ? BuildKidsVehicle(index, parent) : BuildGarageVehicle(index, parent)};
  engine::GameObject& root = *built.root;
  // Message order matters: moneyadd resets the time scale on every entry, a stunt zone then
  // slows it down again.
  built.pickups = &root.AddComponent<moneyadd>();
  built.cameraZones = &root.AddComponent<camerhight>();
  built.resetter = &root.AddComponent<reset>();
  root.AddComponent<RespawnKey>();
  built.stunt = &root.AddComponent<slowmotions>();
  built.end = &root.AddComponent<ending>();
  return built;
}

}  // namespace game
