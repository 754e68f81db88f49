#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// On race vehicles: remembers the last race checkpoint passed and puts the vehicle back there
/// when it drops onto the "floor" below the track.
class CheckPointController : public engine::Component {
 public:
  /// The last race checkpoint passed; the race set-up gives it the start pose.
  engine::Handle<engine::GameObject> lastChcekPoint;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
