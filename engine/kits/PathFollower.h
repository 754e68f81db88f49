#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/kits/Waypoint.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Moves its object along a polyline path at a set speed, measured along the path's length.
class PathFollower final : public Component {
 public:
  enum class Orientation { None, Full3D };
  enum class EndOfPath { Loop, Stop };

  /// Path from fixed points. The follower starts at the point of the path nearest its object.
  /// Their distances along the path are measured once, so a long one costs no more per frame.
  void SetPath(std::vector<Vector3> points);
  /// Path from waypoint objects; their positions are read every frame, so they may move.
  void SetPath(const std::vector<GameObject*>& waypoints);
  /// Path from the children of a path object, in child order.
  void SetPath(const GameObject& pathRoot);

  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool paused() const { return paused_; }
  void ChangeSpeed(float newSpeed) { speed = newSpeed; }

  /// Length of the path (the closing segment included when looping).
  float length() const;
  /// World position at a distance along the path (wrapped or clamped per `endOfPath`).
  Vector3 PointAtDistance(float distance) const;
  /// Distance along the path of the point nearest `position`.
  float ClosestDistance(const Vector3& position) const;
  /// Reached the last point with `EndOfPath::Stop`.
  bool finished() const { return finished_; }

  float speed = 10.0f;  ///< metres per second along the path
  Orientation orientation = Orientation::None;
  EndOfPath endOfPath = EndOfPath::Loop;
  float distanceTravelled = 0.0f;

  void Update() override;

 private:
  Vector3 PointPosition(std::size_t i) const;
  /// Measures a path of fixed points (empties the measure when a point follows an object).
  void Measure();
  /// Number of segments walked: the closing one counts when looping.
  std::size_t SegmentCount() const;
  void Place();

  std::vector<Waypoint> points_;
  /// Distance along a fixed path at each point, the closing segment's end last; empty otherwise.
  std::vector<float> along_;
  bool paused_ = false;
  bool finished_ = false;
};

}  // namespace engine
