#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

class Skidmarks1;

/// Leaves a mark chain behind its wheel while the tyre slides sideways.
class WheelSkidmarks1 : public engine::Component {
 public:
  /// Root object of the wheel's vehicle.
  engine::Handle<engine::GameObject> skidCaller;
  /// Sideways slip (radians) above which the wheel marks the road.
  float startSlipValue = 0.4f;

  void Start() override;
  void FixedUpdate() override;

  int lastSkidmark() const { return lastSkidmark_; }

 private:
  engine::Handle<Skidmarks1> skidmarks_;
  engine::Handle<engine::WheelCollider> wheel_col;
  engine::Handle<engine::Rigidbody> body_;
  int lastSkidmark_ = -1;
};

}  // namespace game
