#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class GearedCar;
class Image;
class Rigidbody;
class Text;
}  // namespace engine

namespace game {

class M_VehicleController;

/// The widgets the vehicle camera keeps up to date.
struct CarUIClass {
  /// Its horizontal scale shows the shift power.
  engine::Handle<engine::Image> barShiftGUI;
  engine::Handle<engine::Text> nitroText;
  engine::Handle<engine::Text> speedText;
};

/// The camera rig of a player-driven geared car: it chases the car (or shows one of the car's
/// fixed viewpoints), widens its view with speed, and owns the car's on-screen controls and
/// display: steering and throttle through the lane controller, handbrake, shift and three nitro
/// charges on the car, a recovery push, the light-bar switch and the restart.
class VehicleCamera : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  float smooth = 0.3f;
  float distance = 5.0f;
  float height = 1.0f;
  /// Extra downward pitch over the car's own, degrees.
  float Angle = 20.0f;
  CarUIClass CarUI;
  /// 0 the chase view, n ≥ 1 fixed viewpoint n.
  int Switch = 0;

  VehicleCamera();

  void CarAccelForward(float amount);
  void CarAccelBack(float amount);
  void CarSteer(float amount);
  void CarHandBrake(bool HBrakeing);
  void CarShift(bool Shifting);
  /// Burns one nitro charge (from speed 50, one at a time, three per camera life).
  void ActiveNitro();
  void DeactiveNitro();
  void CameraSwitch();
  void PoliceLightSwitch();
  /// Recovery push: a lift and the car set upright on the camera's heading, every 2 s at most.
  void RestCar();
  void ShowCarUI();
  void Restart();

  void Start() override;
  void Update() override;

  int nitroCount() const { return nitroCount_; }
  bool isShifting() const { return isShifting_; }
  float restTime() const { return restTime_; }

 private:
  void TakeTarget();
  int ViewpointCount() const;

  std::vector<engine::Handle<engine::GameObject>> cameraSwitchView_;
  float yVelocity_ = 0.0f;
  float xVelocity_ = 0.0f;
  float restTime_ = 0.0f;
  engine::Handle<engine::Rigidbody> myRigidbody_;
  engine::Handle<engine::GearedCar> carScript_;
  engine::Handle<M_VehicleController> m_carScript_;
  int PLValue_ = 0;
  bool isShifting_ = false;
  int nitroCount_ = 3;
};

}  // namespace game
