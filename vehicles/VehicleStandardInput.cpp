#include "vehicles/VehicleStandardInput.h"

#include <algorithm>
#include <cmath>

#include "common/DeveloperMode.h"
#include "common/GlobalConstant.h"
#include "common/LevelState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/PlayerActions.h"
#include "vehicles/VehicleNitro1.h"

namespace game {

namespace {

using engine::Mathf::Clamp;

constexpr float kAirBrakeDrag = 1.25f;
constexpr int kFreeMode = 1;
constexpr float kStickDeadZone = 0.2f;
constexpr float kTriggerDeadZone = 0.05f;
// Speed lost or gained within a tenth of a second (m/s) from which the pad rumbles, and at which
// it is full. Not within one step: the suspension spreads a landing's stop over several.
constexpr float kJoltWindow = 0.1f;
constexpr float kRumbleJolt = 6.0f;
constexpr float kFullRumbleJolt = 20.0f;
constexpr float kRumbleSeconds = 0.3f;

float Pedal(float axis) {
  return axis > 0.5f ? 1.0f : 0.0f;
}

float PadHeld(PlayerAction action) {
  return ActionPadHeld(action) ? 1.0f : 0.0f;
}

}  // namespace

VehicleStandardInput::VehicleStandardInput() = default;

bool VehicleStandardInput::Accept(DriveAction action, float value) {
  const bool duringStep = engine::Time::inFixedStep();
  // Mid-step asks outside a driver's scope are the game's own (a stunt trigger, a replay's feed).
  if (duringStep && !driverCalling_) return true;
  if (playerLocked) return false;
  if (listener) listener->Driven(action, value, duringStep);
  return true;
}

void VehicleStandardInput::RaceInput(int i) {
  ThrottleInput(static_cast<float>(i));
}

void VehicleStandardInput::ThrottleInput(float f) {
  const float value = Clamp(f, 0.0f, 1.0f);
  if (value == race_ || !Accept(DriveAction::Throttle, value)) return;
  race_ = value;
}

void VehicleStandardInput::BrakeInput(int i) {
  BrakeLevelInput(static_cast<float>(i));
}

void VehicleStandardInput::BrakeLevelInput(float f) {
  // Taken even unchanged: every press sets the drag anew.
  if (!Accept(DriveAction::Brake, Clamp(f, 0.0f, 1.0f))) return;
  brake_ = Clamp(f, 0.0f, 1.0f);
  const LevelState* level = LevelState::current;
  if (!level || !level->vehicleObj) return;
  auto* body = level->vehicleObj->GetComponent<engine::Rigidbody>();
  if (!body) return;
  const auto* physics = level->vehicleObj->GetComponent<engine::WheeledVehicle>();
  const float speed = physics ? physics->speed() : 0.0f;
  // Braking in the air tips the nose down and sheds speed; on the ground the wheels brake.
  const bool airBrake = brake_ > 0.5f && speed >= 0.0f && !GlobalConstant::AirBrake &&
                        level->currentMode != kFreeMode;
  body->SetDrag(airBrake ? kAirBrakeDrag : 0.0f);
}

void VehicleStandardInput::Brake2() {
  const LevelState* level = LevelState::current;
  if (!level || !level->vehicleObj) return;
  if (auto* body = level->vehicleObj->GetComponent<engine::Rigidbody>()) body->SetDrag(0.0f);
}

void VehicleStandardInput::SteerInput(float f) {
  if (f == steer_ || !Accept(DriveAction::Steer, f)) return;
  steer_ = f;
}

void VehicleStandardInput::HandBrakeInput(int i) {
  if (i == handbrake_ || !Accept(DriveAction::Handbrake, static_cast<float>(i))) return;
  handbrake_ = i;
}

void VehicleStandardInput::IsNitrodown() {
  if (!Accept(DriveAction::NitroDown)) return;
  nitor_ = true;
  VehicleNitro1::NitroClicked = true;
  if (VN) VN->SetNosAttention(false);
  if (engine::GameObject* sound = engine::GameObject::Find("NosSound")) {
    if (auto* source = sound->GetComponent<engine::AudioSource>()) source->Play();
  }
}

void VehicleStandardInput::IsNitroup() {
  if (!Accept(DriveAction::NitroUp)) return;
  nitor_ = false;
  if (VN) VN->SetNosHighlight(false);
  VehicleNitro1::NitroClicked = false;
}

void VehicleStandardInput::OnEnable() {
  if (!target) target = GetComponent<engine::WheeledVehicle>();
}

void VehicleStandardInput::Start() {
  // Taken once: a vehicle swapped in later keeps using the first vehicle's nitro.
  if (target) VN = target->GetComponent<VehicleNitro1>();
}

void VehicleStandardInput::Update() {
  if (!engine::Input::touchSupported()) ReadKeyboard();
  if (target && !playerLocked && DeveloperMode() && engine::Input::GetKeyDown(resetVehicleKey)) {
    m_doReset = true;
  }
}

VehicleStandardInput::Keys VehicleStandardInput::ReadKeys() const {
  using engine::Input;
  PlayerBindings();  // links the axes to the bound keys on first use
  Keys keys;
  if (throttleAndBrakeInput == ThrottleAndBrakeInput::SingleAxis) {
    const float v = Input::GetAxisRaw(throttleAndBrakeAxis);
    keys.race = Pedal(v);
    keys.brake = Pedal(-v);
  } else {
    keys.race = Pedal(Input::GetAxisRaw(throttleAxis));
    keys.brake = Pedal(Input::GetAxisRaw(brakeAxis));
  }
  keys.steer = Pedal(Input::GetAxisRaw(steerAxis)) - Pedal(-Input::GetAxisRaw(steerAxis));
  keys.handbrake = Pedal(Input::GetAxisRaw(handbrakeAxis));
  // Keys and pad together: the stronger ask wins, a steering key over the stick.
  const Keys pad = ReadPad();
  keys.race = std::max(keys.race, pad.race);
  keys.brake = std::max(keys.brake, pad.brake);
  if (keys.steer == 0.0f) keys.steer = pad.steer;
  keys.handbrake = std::max(keys.handbrake, pad.handbrake);
  return keys;
}

VehicleStandardInput::Keys VehicleStandardInput::ReadPad() {
  using engine::Input;
  using engine::PadAxis;
  const float stickY = engine::StickWithDeadZone(Input::GetPadAxis(PadAxis::LeftY), kStickDeadZone);
  Keys pad;
  pad.race = std::max(
      engine::StickWithDeadZone(Input::GetPadAxis(PadAxis::RightTrigger), kTriggerDeadZone),
      std::max(0.0f, stickY));
  pad.brake =
      std::max(engine::StickWithDeadZone(Input::GetPadAxis(PadAxis::LeftTrigger), kTriggerDeadZone),
               std::max(0.0f, -stickY));
  pad.steer = engine::StickWithDeadZone(Input::GetPadAxis(PadAxis::LeftX), kStickDeadZone);
  // Buttons bound to the driving actions, beside the sticks and triggers.
  pad.race = std::max(pad.race, PadHeld(PlayerAction::Accelerate));
  pad.brake = std::max(pad.brake, PadHeld(PlayerAction::Brake));
  if (pad.steer == 0.0f) {
    pad.steer = PadHeld(PlayerAction::SteerRight) - PadHeld(PlayerAction::SteerLeft);
  }
  pad.handbrake = PadHeld(PlayerAction::Handbrake);
  return pad;
}

void VehicleStandardInput::ReadKeyboard() {
  // Before the countdown's GO shows the controls, and while they are away (pause, the end of
  // the level), held keys count as released: a finger cannot press a control that is not shown.
  const LevelState* level = LevelState::current;
  const Keys want = !level || level->DrivingControlsShown() ? ReadKeys() : Keys{};
  // Only changes are passed on, so a key left alone never fights an on-screen control.
  if (want.race != keys_.race) ThrottleInput(keys_.race = want.race);
  if (want.brake != keys_.brake) BrakeLevelInput(keys_.brake = want.brake);
  if (want.steer != keys_.steer) SteerInput(keys_.steer = want.steer);
  if (want.handbrake != keys_.handbrake) {
    HandBrakeInput(static_cast<int>(keys_.handbrake = want.handbrake));
  }

  const bool wantNitro = ActionHeld(PlayerAction::Nitro);
  if (wantNitro != keyNitro_) {
    keyNitro_ = wantNitro;
    // The key works like the on-screen button, so only while that button is offered.
    const bool offered = level && level->nosbtn && level->nosbtn->activeInHierarchy();
    if (wantNitro && offered) {
      IsNitrodown();
    } else if (!wantNitro && nitor_) {
      IsNitroup();
    }
  }
}

VehicleStandardInput::Raw VehicleStandardInput::ReadHeld() const {
  Raw raw;
  raw.throttle = race_;
  raw.steer = Clamp(steer_, -1.0f, 1.0f);
  raw.brake = brake_;
  raw.handbrake = Clamp(static_cast<float>(handbrake_), 0.0f, 1.0f);
  return raw;
}

void VehicleStandardInput::RumbleOnJolt() {
  const auto* body = target->GetComponent<engine::Rigidbody>();
  if (!body) return;
  const engine::Vector3 velocity = body->velocity();
  // A respawn stops the car dead too, and its speed before counts for nothing after it.
  if (body->isKinematic()) {
    recentVelocities_ = {velocity};
    return;
  }
  const float jolt =
      recentVelocities_.empty() ? 0.0f : (velocity - recentVelocities_.front()).magnitude();
  const auto window = static_cast<std::size_t>(
      std::max(1.0f, std::round(kJoltWindow / engine::Time::fixedDeltaTime())));
  recentVelocities_.push_back(velocity);
  if (recentVelocities_.size() > window) recentVelocities_.pop_front();
  // Only a car being driven feels its landings.
  const LevelState* level = LevelState::current;
  if (jolt < kRumbleJolt || !level || !level->DrivingControlsShown()) return;
  engine::Input::Rumble(std::min(1.0f, jolt / kFullRumbleJolt), kRumbleSeconds);
  // One rumble for one knock, not one for each step the window still spans it.
  recentVelocities_ = {velocity};
}

void VehicleStandardInput::FixedUpdate() {
  if (!target) return;
  RumbleOnJolt();
  // The keyboard feeds the same held values as the on-screen controls and the autopilot.
  Raw raw = ReadHeld();
  if (!LevelState::current) return;
  if (continuousForwardAndReverse) {
    const float v = target->speed();
    if (v > 0.1f) {
      // Sent as read: the brake slows a vehicle rolling forwards.
    } else if (raw.brake > 0.1f) {
      raw.throttle = -raw.brake;
      raw.brake = 0.0f;
    } else if (raw.throttle <= 0.1f) {
      raw.throttle = 0.0f;
      raw.brake = 0.0f;
    } else if (v < -0.1f) {
      raw.brake = raw.throttle;
      raw.throttle = 0.0f;
    } else {
      raw.brake = 0.0f;
    }
  } else if (engine::Input::GetKey(engine::KeyCode::LeftControl) ||
             engine::Input::GetKey(engine::KeyCode::RightControl)) {
    raw.throttle = -raw.brake;
    raw.brake = 0.0f;
  }
  engine::WheeledVehicle& vehicle = *target;
  vehicle.steerInput = raw.steer;
  vehicle.throttleInput = raw.throttle;
  vehicle.brakeInput = raw.brake;
  vehicle.handbrakeInput = raw.handbrake;
  if (m_doReset) {
    vehicle.ResetVehicle();
    m_doReset = false;
  }
}

}  // namespace game
