#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace game {

/// Keeps its object turned to the vehicle's heading, with fixed pitch and roll.
class SpeedCaptureTrigger : public engine::Component {
 public:
  /// The vehicle whose heading is followed; the level controller's vehicle before the first frame.
  engine::Handle<engine::GameObject> target;
  /// The object that turns; its own object before the first frame.
  engine::Handle<engine::GameObject> own;
  /// x and z are kept; y takes the vehicle's yaw every frame.
  engine::Vector3 eulerAngles;

  void Start() override;
  void Update() override;
};

}  // namespace game
