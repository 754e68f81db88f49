#pragma once

#include <string>
#include <vector>

// The "race" object of a race level file (assets/levels/race_NN.json):
//
//   "race": {"camera": {"height": m, "distance": m},   the chase camera of the level
//            "speeds": [m/s, ...],                      path speeds an opponent draws from
//            "player": {"offset": m},                   the player's place across the grid
//            "opponents": [{"at": m, "offset": m, "line": m}, ...],
//            "finish": m, "podium": {"at": m, "offset": m},
//            "checkpoints": [m, ...], "laps": [m, ...],
//            "cameras": [{"at": m, "height": m, "distance": m}, ...],
//            "boosts": [{"at": m, "offset": m}, ...],
//            "chasers": [{"at": m, "offset": m, "delay": s, "speed": km/h}, ...]}
//
// Distances run along the centre line from the track start, offsets to the right of it.

namespace game {

/// One opponent: where it starts on the grid and the racing line it drives.
struct RaceOpponentSpec {
  float at = 10.0f;     ///< grid place along the track
  float offset = 0.0f;  ///< grid place across the track
  float line = 0.0f;    ///< offset of its racing line once away from the grid

  bool operator==(const RaceOpponentSpec&) const = default;
};

/// A point along the track with an offset (boost pads, the podium).
struct RaceSpot {
  float at = 0.0f;
  float offset = 0.0f;

  bool operator==(const RaceSpot&) const = default;
};

/// A camera zone: the chase height and distance from there on.
struct RaceCameraZone {
  float at = 0.0f;
  float height = 1.0f;
  float distance = 5.0f;

  bool operator==(const RaceCameraZone&) const = default;
};

/// A chase car: a physics car on the AI driver that sets off `delay` seconds after the start and
/// follows the centre line at up to `speed`.
struct RaceChaser {
  float at = 0.0f;
  float offset = 0.0f;
  float delay = 10.0f;
  float speed = 55.0f;

  bool operator==(const RaceChaser&) const = default;
};

/// Everything a race level adds to the track: grid, opponents, finish, podium, lap and respawn
/// checkpoints, camera zones and boost pads.
struct RaceData {
  float cameraHeight = 2.25f;  ///< the level's chase camera before "GO"
  float cameraDistance = 5.5f;
  std::vector<int> speeds{15, 17, 16, 14, 15};  ///< m/s along the path
  float playerOffset = 0.0f;
  std::vector<RaceOpponentSpec> opponents;
  float finish = 0.0f;             ///< the finish line and the point racers are ranked against
  RaceSpot podium;                 ///< where the result stage stands
  std::vector<float> checkpoints;  ///< respawn points ("CheckPoints")
  std::vector<float> laps;         ///< lap checkpoints, in chain order
  std::vector<RaceCameraZone> cameras;
  std::vector<RaceSpot> boosts;
  std::vector<RaceChaser> chasers;

  bool operator==(const RaceData&) const = default;
};

struct LevelData;

/// The first inconsistency of a race level's race data, or empty.
std::string CheckRace(const LevelData& level);

}  // namespace game
