#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// On race vehicles: remembers the last race checkpoint passed and puts the vehicle back there
/// when it drops onto the "floor" below the track.
class CheckPointController : public engine::Component {
 public:
  /// The last race checkpoint passed.
  engine::Handle<engine::GameObject> lastChcekPoint;
  /// The race manager's first respawn pose (its `vehicelPosStart`), the scene's setting.
  engine::Handle<engine::GameObject> startPose;

  /// Before the first frame the start pose, when set, is the last checkpoint.
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
