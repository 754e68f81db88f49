#pragma once

#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "levelplay/CentreLine.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/TrackPath.h"
#include "scenes/level/WorldBelow.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// A world position with the track frame there (z along the track, y up).
struct TrackPose {
  engine::Vector3 position;
  engine::Quaternion rotation = engine::Quaternion::identity();
};

/// What BuildTrack made. Every object lives under `root`; destroying it removes the level.
struct BuiltTrack {
  engine::GameObject* root = nullptr;            ///< "Level": geometry, colliders, items, world
  std::shared_ptr<const CentreLine> centreLine;  ///< also on root's TrackCentreLine component
  TrackPose vehicleStart;  ///< where the vehicle is placed (its wheels just above the road)
  TrackPose startMarker;
  TrackPose endMarker;
  TrackPose introCamera;                       ///< intro viewpoint, looking at the intro target
  engine::GameObject* introTarget = nullptr;   ///< what the intro camera looks at / follows
  engine::GameObject* startCarrier = nullptr;  ///< carries the vehicle for start type Parent
  std::vector<engine::GameObject*>
      items;  ///< built items: "items", then each chain's (nullptr: unknown tag)
  std::vector<engine::GameObject*> checkpoints;  ///< the checkpoint gates in track order
  float length = 0.0f;                           ///< metres of centre line
};

/// A trigger box the builder places: a fall catcher or a respawn volume.
struct TriggerVolume {
  TrackPose pose;
  engine::Vector3 size;
};

/// What a level stands over: the area and level the world below covers, and how far down the
/// pillars reach.
struct TrackFooting {
  WorldArea world;
  float pillarFloor = 0.0f;
};
TrackFooting FootingOf(const LevelData& level, const std::vector<TrackFrame>& frames);

/// The fall-catcher tiles of a level whose main chain lies along `frames`: one layer below the
/// lowest road (or below the free map's ground), reaching well past the track on every side.
std::vector<TriggerVolume> FallCatcherTiles(const LevelData& level,
                                            const std::vector<TrackFrame>& frames);

/// Where an item of a chain (`chainLevel`, see ChainAsLevel) stands and how it is turned.
TrackPose ItemPose(const LevelData& chainLevel, const std::vector<TrackFrame>& frames,
                   const ItemSpec& item);

/// The trigger box of a respawn ("positions") or fall-catcher ("Set") item; for a respawn its
/// pose is where a fallen car is put back, wheels on the road.
TriggerVolume ItemVolume(const LevelData& chainLevel, const std::vector<TrackFrame>& frames,
                         const ItemSpec& item);

/// Builds the items of a chain that have a look of their own under `parent`, numbering the
/// checkpoint gates: one entry per item, nullptr for the respawn volumes and catchers (trigger
/// boxes made from ItemVolume) and for a tag nothing builds.
std::vector<engine::GameObject*> BuildChainItems(const LevelData& chainLevel,
                                                 const std::vector<TrackFrame>& frames,
                                                 engine::Transform& parent);

/// Builds the level under `parent` (nullptr: the scene root): road meshes, rails and pillars, the
/// track colliders in pieces of at most 100 m, fall catchers and respawn volumes, the items, the
/// world below and the level's light. The level must have passed the loader's checks.
BuiltTrack BuildTrack(const LevelData& level, engine::Transform* parent = nullptr);

/// Sky, fog, ambient light and sun for the level's look (called by BuildTrack).
void ApplyLevelLook(const LevelData& level, engine::GameObject& root);

}  // namespace game
