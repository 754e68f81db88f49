/*
 * Update drives everything here: it refreshes the car's physics handle, reads the keys, updates
 * the widgets and lens, then poses the camera at a fixed viewpoint or behind the car. The control
 * methods pass their input on to the lane controller or the car physics and do nothing when that
 * handle is empty. Nitro spans frames: ActiveNitro raises the engine power and schedules
 * DeactiveNitro, which takes it back.
 */
#include "cameras/VehicleCamera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/kits/GearedCar.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "vehicles/M_VehicleController.h"
#include "vehicles/PoliceLights1.h"

namespace game {

using engine::Input;
using engine::KeyCode;
using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kNitroSpeed = 50.0f;
constexpr float kNitroPower = 50.0f;
constexpr float kNitroSeconds = 8.0f;
constexpr float kPushForce = 500000.0f;
constexpr float kPushCoolDown = 2.0f;
constexpr float kViewTurnRate = 5.0f;
constexpr float kNoSpeedLimit = 1e9f;
}  // namespace

VehicleCamera::VehicleCamera() {
  // Invoke and CancelInvoke find the method by this string, so all three must spell it alike.
  BindMethod("DeactiveNitro", &VehicleCamera::DeactiveNitro);
}

void VehicleCamera::TakeTarget() {
  // Update repeats this every frame, whereas the lane controller, body and viewpoints are fetched
  // once in Start; `target` therefore has to be set before Start runs.
  engine::GameObject* car = target.get();
  carScript_ = car ? car->GetComponent<engine::GearedCar>() : nullptr;
}

void VehicleCamera::Start() {
  TakeTarget();
  engine::GameObject* car = target.get();
  m_carScript_ = car ? car->GetComponent<M_VehicleController>() : nullptr;
  myRigidbody_ = car ? car->GetComponent<engine::Rigidbody>() : nullptr;
  if (const engine::GearedCar* physics = carScript_.get()) {
    cameraSwitchView_ = physics->settings.cameraViews;
  }
}

int VehicleCamera::ViewpointCount() const {
  return static_cast<int>(cameraSwitchView_.size());
}

void VehicleCamera::Update() {
  engine::GameObject* car = target.get();
  if (!car) return;
  TakeTarget();
  if (Input::GetKeyDown(KeyCode::G)) RestCar();
  if (Input::GetKeyDown(KeyCode::R)) Restart();
  if (Input::GetKeyDown(KeyCode::E)) PoliceLightSwitch();
  const float dt = engine::Time::deltaTime();
  // MoveTowards stops exactly on 0 without overshooting, which the exact comparison in RestCar
  // relies on.
  restTime_ = engine::Mathf::MoveTowards(restTime_, 0.0f, dt);
  ShowCarUI();

  const float speed = carScript_ ? carScript_->speed() : 0.0f;
  if (auto* lens = GetComponent<engine::Camera>()) {
    // Speed 150 gives 75 degrees; the widest view, 90, is reached at speed 300. It is set before
    // the viewpoint branch, so it applies to fixed views too.
    lens->SetFieldOfView(std::clamp(speed / 10.0f + 60.0f, 60.0f, 90.0f));
  }
  if (Input::GetKeyDown(KeyCode::C)) CameraSwitch();

  // Viewpoint n sits at index n - 1. If its object is gone, control falls through to the chase
  // view below. The position is taken over at once, while the rotation eases in.
  if (Switch >= 1 && Switch <= ViewpointCount()) {
    if (const engine::GameObject* view = cameraSwitchView_[Switch - 1].get()) {
      transform().SetPosition(view->transform().position());
      transform().SetRotation(Quaternion::Slerp(transform().rotation(),
                                                view->transform().rotation(), dt * kViewTurnRate));
      return;
    }
  }
  // Each angle is damped separately along the shorter way round, and the velocity members carry
  // the motion from one frame to the next. Roll is fixed at 0, so the horizon stays level when the
  // car leans.
  const Vector3 carAngles = car->transform().eulerAngles();
  const Vector3 own = transform().eulerAngles();
  const float pitch = engine::Mathf::SmoothDampAngle(own.x, carAngles.x + Angle, xVelocity_, smooth,
                                                     kNoSpeedLimit, dt);
  const float yaw =
      engine::Mathf::SmoothDampAngle(own.y, carAngles.y, yVelocity_, smooth, kNoSpeedLimit, dt);
  const Quaternion rotation = Quaternion::Euler(pitch, yaw, 0.0f);
  transform().SetRotation(rotation);
  // Backing off along the already pitched view raises the camera as well: settled behind a level
  // car at 20 degrees and distance 5, it is about 4.7 behind and 1.7 + 1 = 2.7 up.
  transform().SetPosition(car->transform().position() + rotation * Vector3::back() * distance +
                          Vector3{0.0f, height, 0.0f});
}

void VehicleCamera::ShowCarUI() {
  const engine::GearedCar* physics = carScript_.get();
  if (!physics) return;
  if (engine::Text* speedText = CarUI.speedText.get()) {
    speedText->SetText(std::to_string(static_cast<int>(physics->speed())));
  }
  if (engine::Image* bar = CarUI.barShiftGUI.get()) {
    // A shift power of 100 is the full bar, 25 a quarter of it.
    bar->transform().SetLocalScale({physics->shiftPower() / 100.0f, 1.0f, 1.0f});
  }
}

void VehicleCamera::CarAccelForward(float amount) {
  if (M_VehicleController* lane = m_carScript_.get()) lane->CarAccelForward(amount);
}

void VehicleCamera::CarAccelBack(float amount) {
  if (M_VehicleController* lane = m_carScript_.get()) lane->CarAccelBack(amount);
}

void VehicleCamera::CarSteer(float amount) {
  if (M_VehicleController* lane = m_carScript_.get()) lane->CarSteer(amount);
}

void VehicleCamera::CarHandBrake(bool HBrakeing) {
  if (engine::GearedCar* physics = carScript_.get()) physics->brake = HBrakeing;
}

void VehicleCamera::CarShift(bool Shifting) {
  if (engine::GearedCar* physics = carScript_.get()) physics->shift = Shifting;
}

void VehicleCamera::ActiveNitro() {
  engine::GearedCar* physics = carScript_.get();
  // Refusing while a charge burns keeps the power from being added twice; a refused call costs no
  // charge.
  if (!physics || isShifting_ || nitroCount_ <= 0 || physics->speed() < kNitroSpeed) return;
  // The car shows its shift flames while the shift switch is on.
  physics->shift = true;
  // Added rather than assigned, so that DeactiveNitro can subtract the same amount and leave the
  // car's own tuning intact.
  physics->settings.enginePower += kNitroPower;
  isShifting_ = true;
  --nitroCount_;
  if (engine::Text* text = CarUI.nitroText.get()) text->SetText(std::to_string(nitroCount_));
  if (const M_VehicleController* lane = m_carScript_.get()) {
    if (engine::ParticleSystem* flame = lane->psNitro.get()) flame->Play();
  }
  Invoke("DeactiveNitro", kNitroSeconds);
}

void VehicleCamera::DeactiveNitro() {
  if (!isShifting_) return;  // a charge burns out once, whoever ends it first
  isShifting_ = false;
  // Drops the pending timer when a charge is ended early. Otherwise, after a stop at 3 s and a new
  // charge at 4 s, the old call at 8 s would cut the new one to 4 s.
  CancelInvoke("DeactiveNitro");
  if (engine::GearedCar* physics = carScript_.get()) {
    physics->shift = false;
    physics->settings.enginePower -= kNitroPower;
  }
  if (const M_VehicleController* lane = m_carScript_.get()) {
    if (engine::ParticleSystem* flame = lane->psNitro.get()) flame->Stop();
  }
}

void VehicleCamera::CameraSwitch() {
  ++Switch;
  // With two viewpoints the order is 0, 1, 2, 0; with none it stays at 0.
  if (Switch > ViewpointCount()) Switch = 0;
}

void VehicleCamera::PoliceLightSwitch() {
  engine::GameObject* car = target.get();
  PoliceLights1* bar = car ? car->GetComponentInChildren<PoliceLights1>(true) : nullptr;
  if (!bar) return;
  // Flipped only once a light bar is found, so a press without one does not change the stored
  // state.
  PLValue_ = PLValue_ == 0 ? 1 : 0;
  bar->activeLight = PLValue_ == 1;
}

void VehicleCamera::RestCar() {
  engine::Rigidbody* body = myRigidbody_.get();
  if (!body || restTime_ != 0.0f) return;
  body->AddForce(Vector3::up() * kPushForce, engine::ForceMode::Force);
  // Only the camera's yaw is kept; zero pitch and roll put an overturned car back on its wheels.
  body->transform().SetRotation(Quaternion::Euler(0.0f, transform().eulerAngles().y, 0.0f));
  restTime_ = kPushCoolDown;
}

void VehicleCamera::Restart() {
  // Loads the active scene again by its own name, so the level starts afresh.
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace game
