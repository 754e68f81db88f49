#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector3.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/TrackPath.h"

namespace game {

/// What a car can drive to on a map with ground: the open ground itself, and every chain that
/// meets the ground or, road to road, a chain that does. Jumps along a chain count as driven.
class MapReach {
 public:
  /// `chains` are the level's laid-out chains (LayOutChains); both must outlive this.
  MapReach(const LevelData& level, const std::vector<std::vector<TrackFrame>>& chains);

  bool ChainReached(std::size_t chain) const { return reached_[chain]; }
  /// True when `spot` (a point on a surface) lies on the open ground or on a reached road.
  bool Reaches(const engine::Vector3& spot) const;

 private:
  bool OnGround(const engine::Vector3& spot) const;
  bool ChainsMeet(std::size_t a, std::size_t b) const;

  const LevelData& level_;
  const std::vector<std::vector<TrackFrame>>& chains_;
  std::vector<bool> reached_;
};

}  // namespace game
