#pragma once

#include "engine/core/Component.h"

namespace game {

/// On the player vehicle: a "Slow" zone shows the stunt camera for a moment, once per scene
/// (the camera object is destroyed afterwards).
class slowmotions : public engine::Component {
 public:
  /// Kept for the scene data; the time scale is not changed.
  float slowdownfactor = 0.05f;
  float slowdownLength = 2.0f;
  /// The stunt camera is showing.
  bool slowmotion = false;

  slowmotions();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Seconds the stunt camera shows.
  static constexpr float kShowTime = 2.75f;

 private:
  void wait();
};

}  // namespace game
