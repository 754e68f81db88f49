#pragma once

#include <string>

#include "levelplay/LevelVehicle.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/TrackBuilder.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class GameManager;

// The pieces the gameplay scene (2) and the race scene (3) build the same way.
namespace level_scene {

/// Which level file a scene builds: `fileMode` 0 career, 1 free, 2 kids, 3 race.
struct LevelSlot {
  int fileMode = 0;
  int index = 0;
};

/// No start scene ran in this process: the scene was started from the command line.
bool StartedDirectly();
/// Creates the services a level needs (kept when they exist) and, started directly, applies
/// the stored quality and seeds the sound setting. Returns whether it was started directly.
bool PrepareLevelStart();

/// An empty object under `parent` (nullptr: the scene root).
engine::GameObject& Empty(const std::string& name, engine::Transform* parent, bool active = true);
/// An empty object at `pose` (nullptr: the origin).
engine::GameObject& PoseObject(const std::string& name, engine::Transform* parent,
                               const TrackPose* pose);
/// A parent whose child i is a pose object; only child `slot` carries `pose`.
engine::GameObject& PoseParent(const std::string& name, int count, int slot, const TrackPose& pose);

struct Cameras {
  engine::GameObject* main = nullptr;
};
/// The main camera with the follow camera, the intro camera and the stunt camera.
Cameras BuildCameras(GameManager& gm, const BuiltTrack& track);
/// One drivable vehicle with its garage look, inactive until the controller activates it.
LevelVehicle BuildVehicle(bool kidsVehicle, int index, const Cameras& cameras);
/// The controller's per-level arrays, poses and the level root for `slot`.
void FillLevelArrays(GameManager& gm, const LevelSlot& slot, const LevelData& level,
                     const BuiltTrack& track);
/// Environment toggles, the interstitial caller, the two skies and the start light materials.
void BuildLevelBasics(GameManager& gm);

}  // namespace level_scene
}  // namespace game
