/*
 * Checks a level's race data and returns the first problem as a message, or an empty string when
 * there is none. CheckRace takes the fields in a fixed order and stops at the first failure. Apart
 * from the podium, positions along the track go through OnRoad, which refuses those outside their
 * range or over a gap; sideways offsets are compared with half the road's width. The finish is
 * checked early because later checks use it as their upper limit.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/level/LevelChecks.h"
#include "scenes/level/LevelData.h"

namespace game {

namespace {

// Rounds to the nearest whole metre, so 12.6 reads as 13 and a position just past a limit can
// print the same number as the limit.
std::string Metres(float value) {
  return std::to_string(static_cast<int>(std::lround(value)));
}

/// Empty when `at` lies on the road (not over a gap) between `from` and the track's end.
std::string OnRoad(const LevelData& level, const std::string& what, float at, float length,
                   float from = 0.0f) {
  if (!std::isfinite(at) || at < from || at > length) {
    return what + " at " + Metres(at) + " m is not between " + Metres(from) +
           " and the track end " + Metres(length);
  }
  const int segment = SegmentAt(level, at);
  // A negative index cannot be looked up, so it is tested first and counts as not being a gap.
  if (segment >= 0 && level.segments[segment].kind == SegmentKind::Gap) {
    return what + " at " + Metres(at) + " m is over a gap";
  }
  return "";
}

std::string Speeds(const std::vector<int>& speeds) {
  for (int speed : speeds) {
    if (speed <= 0 || speed > 60) return "race speed " + std::to_string(speed) + " is not 1-60 m/s";
  }
  return "";
}

}  // namespace

std::string CheckRace(const LevelData& level) {
  const RaceData& race = level.race;
  const float length = TrackLength(level);
  const float halfWidth = level.width * 0.5f;
  if (race.opponents.size() < 2) {
    return "a race needs at least two opponents (it has " + std::to_string(race.opponents.size()) +
           ")";
  }
  // Speeds accepts an empty list, since its loop then finds nothing to refuse, so emptiness needs
  // its own test.
  if (race.speeds.empty()) return "race \"speeds\" is empty";
  if (std::string problem = Speeds(race.speeds); !problem.empty()) return problem;
  // The finish may not lie before the player's own start at vehicleAt.
  if (std::string problem = OnRoad(level, "the finish", race.finish, length, level.vehicleAt);
      !problem.empty()) {
    return problem;
  }
  if (std::abs(race.playerOffset) > halfWidth) return "the player's grid offset is off the road";
  for (std::size_t i = 0; i < race.opponents.size(); ++i) {
    const RaceOpponentSpec& o = race.opponents[i];
    const std::string what = "opponent " + std::to_string(i);
    if (std::string problem = OnRoad(level, what, o.at, race.finish); !problem.empty()) {
      return problem;
    }
    if (std::abs(o.offset) > halfWidth || std::abs(o.line) > halfWidth) {
      return what + " starts or drives off the road";
    }
  }
  for (float at : race.checkpoints) {
    if (std::string problem = OnRoad(level, "race checkpoint", at, race.finish); !problem.empty()) {
      return problem;
    }
  }
  // Equal neighbours count as sorted: 100, 100, 250 passes, 100, 90 does not.
  if (!std::is_sorted(race.laps.begin(), race.laps.end())) {
    return "race \"laps\" are not in track order";
  }
  for (float at : race.laps) {
    // Laps may lie anywhere up to the track's end, unlike respawn checkpoints, which must not lie
    // past the finish.
    if (std::string problem = OnRoad(level, "lap checkpoint", at, length); !problem.empty()) {
      return problem;
    }
  }
  for (const RaceCameraZone& zone : race.cameras) {
    if (std::string problem = OnRoad(level, "camera zone", zone.at, length); !problem.empty()) {
      return problem;
    }
    if (zone.height < 0.0f || zone.distance <= 0.0f) return "a camera zone has no distance";
  }
  for (const RaceSpot& boost : race.boosts) {
    if (std::string problem = OnRoad(level, "boost pad", boost.at, race.finish); !problem.empty()) {
      return problem;
    }
    if (std::abs(boost.offset) > halfWidth) return "a boost pad is off the road";
  }
  for (const RaceChaser& chaser : race.chasers) {
    if (std::string problem = OnRoad(level, "chase car", chaser.at, race.finish);
        !problem.empty()) {
      return problem;
    }
    if (std::abs(chaser.offset) > halfWidth) return "a chase car starts off the road";
  }
  // The podium must stand strictly beyond the finish; the track's very end is still allowed.
  if (race.podium.at <= race.finish || race.podium.at > length) {
    return "the podium at " + Metres(race.podium.at) + " m is not between the finish and the end";
  }
  return "";
}

}  // namespace game
