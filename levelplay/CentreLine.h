#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace game {

/// One sample of a track's centre line, on the road surface.
struct CentrePoint {
  engine::Vector3 position;                   ///< world, on the road surface
  engine::Vector3 forward{0.0f, 0.0f, 1.0f};  ///< unit, along the track
  engine::Vector3 up{0.0f, 1.0f, 0.0f};       ///< unit road normal (tilted on banks)
  float distance = 0.0f;                      ///< metres from the track start
  float width = 10.0f;                        ///< road width here
  float speed = 60.0f;                        ///< target speed in km/h
  bool nitro = false;                         ///< fire nitro here
  bool gap = false;                           ///< no road here: the car is in the air
};

/// The polyline the autopilot follows, in increasing distance. Queries clamp to its ends.
class CentreLine {
 public:
  CentreLine() = default;
  explicit CentreLine(std::vector<CentrePoint> points);

  const std::vector<CentrePoint>& points() const { return points_; }
  bool empty() const { return points_.empty(); }
  float length() const { return points_.empty() ? 0.0f : points_.back().distance; }

  /// The point at a distance, interpolated between samples (flags from the earlier sample).
  CentrePoint Sample(float distance) const;
  /// Distance of the closest point to `position`. With a hint, only the stretch from
  /// hint − 30 m to hint + `window` is searched, so a crossing track below is not taken.
  float Project(const engine::Vector3& position) const;
  float Project(const engine::Vector3& position, float hint, float window) const;

 private:
  float ProjectRange(const engine::Vector3& position, std::size_t first, std::size_t last,
                     float& bestDistanceSq) const;

  std::vector<CentrePoint> points_;
  std::vector<float> lengths_;  // of each segment, points_[i] to points_[i + 1]
};

}  // namespace game
