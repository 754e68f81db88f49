#pragma once

#include "engine/core/Component.h"

namespace game {

/// A trigger zone of a race track: the player entering it gives the race manager another
/// wanted chase height and distance, which it eases the follow camera to.
class CameraChangePoint : public engine::Component {
 public:
  float Distance = 5.0f;
  float Height = 1.0f;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
