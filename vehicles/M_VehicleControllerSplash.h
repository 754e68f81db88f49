#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class GearedCar;
}  // namespace engine

namespace game {

/// Drives a menu's backdrop car for ever along a road of two pieces: each time the car reaches
/// the trigger on a piece, the piece behind it leapfrogs ahead.
class M_VehicleControllerSplash : public engine::Component {
 public:
  /// The two road pieces; each carries a trigger named "trigger".
  engine::Handle<engine::GameObject> path1, path2;

  M_VehicleControllerSplash();
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Re-arms the road trigger (a delayed call).
  void EnableTriggerEnter();

  /// How far a piece moves ahead: twice its length.
  static constexpr float kLeap = 280.86f;

 private:
  engine::Handle<engine::GearedCar> vc_;
  engine::Handle<engine::GameObject> currentPath_;
  bool flag_ = false;
  bool canTriggerEnter_ = true;
};

}  // namespace game
