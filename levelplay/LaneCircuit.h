#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// A lane circuit for lane vehicles: four straights joined by right-angle turns, driven
/// clockwise (every turn goes right). Each turn is a quarter ring of "TurnLower" (inner) and
/// "TurnUpper" (outer) road between the inner grass "grassLower" and the outer grass
/// "grassUpper", inside a turn volume carrying its `TurnAngleTrigger`. Each straight is tagged
/// "Road", railed on both sides, and has a lap checkpoint ("LapCheckPoint", chained by
/// `LapTriggerScript`) halfway.
struct LaneCircuitSpec {
  float straightZ = 160.0f;  ///< length of the straights running north and south
  float straightX = 100.0f;  ///< length of the straights running east and west
  float laneWidth = 20.0f;
  /// Radius of the lane's centre line through a turn.
  float turnRadius = 40.0f;
  /// Steering strength of the turn assist.
  float steerAmount = 0.55f;
  /// Hurdles placed on the straights, alternately "LeftHurdle" and "RightHurdle".
  int hurdles = 2;
};

struct LaneCircuit {
  engine::GameObject* root = nullptr;
  /// Grid slots on the first (north-running) straight, heading 0, one per lane car.
  std::vector<engine::Vector3> grid;
  std::vector<engine::GameObject*> checkpoints;
  std::vector<engine::GameObject*> hurdles;
  /// Length of one lap along the lane's centre line.
  float lapLength = 0.0f;
};

/// Builds the circuit under `parent` (or at the root), its south-west turn's centre at
/// `origin`, on ground at `origin`'s height.
LaneCircuit BuildLaneCircuit(const LaneCircuitSpec& spec, const engine::Vector3& origin,
                             engine::Transform* parent = nullptr);

}  // namespace game
