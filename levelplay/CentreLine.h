#pragma once

#include <algorithm>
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

/// The frame at `distance` along `frames` (sorted by distance), interpolated between its two
/// samples: position, directions and width blended, everything else from the earlier sample.
/// Clamps to the ends. Frames are centre-line samples or the builder's track frames.
template <class Frame>
Frame SampleByDistance(const std::vector<Frame>& frames, float distance) {
  if (frames.empty()) return {};
  if (distance <= frames.front().distance) return frames.front();
  if (distance >= frames.back().distance) return frames.back();
  const auto after = std::lower_bound(frames.begin(), frames.end(), distance,
                                      [](const Frame& f, float d) { return f.distance < d; });
  const Frame& b = *after;
  const Frame& a = *(after - 1);
  const float span = b.distance - a.distance;
  const float t = span > 1e-4f ? (distance - a.distance) / span : 0.0f;
  Frame out = a;
  out.position = engine::Vector3::LerpUnclamped(a.position, b.position, t);
  out.forward = engine::Vector3::LerpUnclamped(a.forward, b.forward, t).normalized();
  if constexpr (requires { out.right; }) {
    out.right = engine::Vector3::LerpUnclamped(a.right, b.right, t).normalized();
  }
  out.up = engine::Vector3::LerpUnclamped(a.up, b.up, t).normalized();
  out.width = a.width + (b.width - a.width) * t;
  out.distance = distance;
  return out;
}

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
