#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class GearedCar;
class ParticleSystem;
}  // namespace engine

namespace game {

class TurnAngleTrigger;

/// Drives a geared car round a lane track by itself: constant throttle, four ray sensors, a
/// turn-assist inside turn volumes, a spin-out on hurdles hit at speed, and a reset to the last
/// lap checkpoint after 3 s spent slow.
class M_VehicleControllerAI : public engine::Component {
 public:
  /// Played at the contact point of a hard collision.
  engine::Handle<engine::ParticleSystem> psCollision;
  /// Steering offset from the sensors and the grass.
  float steerInputUser = 0.0f;
  /// Origins (and directions) of the ray sensors.
  engine::Handle<engine::GameObject> rayCastDown, rayCastForward, rayCastLeft, rayCastRight;
  /// Child point a spin slides the vehicle towards.
  engine::Handle<engine::GameObject> hitMovePos;

  M_VehicleControllerAI();

  /// The spin-out after a hurdle: 30 frames sliding towards a point beside and ahead while the
  /// body makes one full turn; the rigid body is kinematic meanwhile.
  engine::Sequence Spin(bool Right);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  engine::GameObject* nextLapTrigger() const { return nextLapTrigger_.get(); }
  const engine::Vector3& lastSavedPos() const { return lastSavedPos_; }
  float lastSavedRotAngle() const { return lastSavedRotAngle_; }
  float steerInputAI() const { return steerInputAI_; }
  bool isOnGrass() const { return isOnGrass_; }
  bool isInTrigger() const { return isInTrigger_; }
  bool spinning() const { return spinning_; }
  float speedTimer() const { return speedTimer_; }
  /// Times the vehicle has put itself back on its respawn point.
  int respawns() const { return respawns_; }

 private:
  float Speed() const;
  float ForwardLimit() const;
  void Recover();
  void ReadSensors();
  void TurnSection();
  void SetYaw(float yaw, bool keepTilt);
  engine::Sequence BodyAnimation();

  engine::Handle<engine::GearedCar> vehicleControl_;
  engine::Handle<engine::GameObject> nextLapTrigger_;
  engine::Handle<engine::GameObject> body_;
  engine::Handle<TurnAngleTrigger> tat_;
  engine::Vector3 lastSavedPos_;
  float lastSavedRotAngle_ = 0.0f;
  float steerInputAI_ = 0.0f;
  float currentAccel_ = 0.0f;
  float targetAngle_ = 0.0f;
  bool isMovingLeft_ = false;
  bool isInTrigger_ = false;
  bool canTriggerStay_ = false;
  bool isOnGrass_ = false;
  bool spinning_ = false;
  float speedTimer_ = 0.0f;
  float speedFactor_ = 0.0f;
  float roadFactor_ = 1.0f;
  int respawns_ = 0;
};

}  // namespace game
