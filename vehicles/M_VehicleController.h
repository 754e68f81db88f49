#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class GearedCar;
class ParticleSystem;
}  // namespace engine

namespace game {

/// The player's lane car: keyboard and on-screen steering and throttle go to its geared car
/// (the on-screen calls arrive through the vehicle camera).
class M_VehicleController : public engine::Component {
 public:
  /// Played while a nitro charge of the vehicle camera burns.
  engine::Handle<engine::ParticleSystem> psNitro;
  /// Its object is switched off before the first frame.
  engine::Handle<engine::ParticleSystem> coinParticle;
  /// Steering scale of the keys and the on-screen buttons.
  float currentSteerInputUser = 0.5f;

  void CarSteer(float amount);
  void CarAccelForward(float amount);
  void CarAccelBack(float amount);

  void Start() override;
  void Update() override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDisable() override;

  engine::GearedCar* vehicleControl() const { return vehicleControl_.get(); }
  float steerInputUser() const { return steerInputUser_; }
  int coins() const { return coins_; }

 private:
  engine::Handle<engine::GearedCar> vehicleControl_;
  int coins_ = 0;
  float steerInputUser_ = 0.0f;
};

}  // namespace game
