#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "levelplay/CentreLine.h"
#include "scenes/level/LevelData.h"

namespace game {

/// One sample of the track as the builder lays it out: the road frame at a distance.
struct TrackFrame {
  engine::Vector3 position;  ///< centre of the road surface
  engine::Vector3 forward;   ///< along the road (climbing or dropping)
  engine::Vector3 right;     ///< across the road, tilted on banks
  engine::Vector3 up;        ///< road normal
  float distance = 0.0f;
  float width = 10.0f;
  int segment = 0;
  bool gap = false;  ///< no road here
  bool rails = true;
  float wall = 0.0f;    ///< half-pipe wall height, 0 elsewhere
  float apart = 0.0f;   ///< a fork: metres between its two lanes' centres (each lane `width`)
  float lane = 0.0f;    ///< a fork: the offset of the lane the autopilot takes
  float speed = 60.0f;  ///< autopilot target, km/h
  bool nitro = false;
};

/// Lays the segments out from the level's origin and heading, a frame every ~2 m (and one at
/// each segment boundary), with the target speeds the shapes allow.
std::vector<TrackFrame> LayOutTrack(const LevelData& level);

/// The autopilot's view of the frames: the road's centre, swung aside round each hurdle and
/// into its lane of each fork.
CentreLine MakeCentreLine(const std::vector<TrackFrame>& frames,
                          const std::vector<ItemSpec>& items = {});

/// The frame at a distance, interpolated; on gaps it lies on the straight line across.
TrackFrame FrameAt(const std::vector<TrackFrame>& frames, float distance);

/// Speed in km/h that carries a car `range` metres from a lip sloping at `slope` (rise per
/// metre) down `drop` metres (negative: up), with a margin.
float LaunchSpeedKmh(float range, float slope, float drop);

}  // namespace game
