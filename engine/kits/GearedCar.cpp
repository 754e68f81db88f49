/*
 * Drives a car by turning its settings and inputs into a definition, controls and limits for the
 * shared vehicle base. Each fixed step refreshes the definition, then the boost, then runs the
 * base step, and last feeds the resulting speed to the gearbox, which here only reports gear and
 * engine speed. The boost goes before the base step so that the force and limit overrides see this
 * step's state. The spin-out runs apart from this as a sequence that moves the transform while the
 * body is kinematic.
 */
#include "engine/kits/GearedCar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float kNewtonsPerPower = 40.0f;
// The drag equilibrium sits above the limit so that the limit, not drag, ends acceleration.
constexpr float kTopSpeedOverLimit = 1.1f;
constexpr float kBoostForce = 1.5f;
constexpr float kBoostLimit = 1.15f;
constexpr float kShiftDrainPerSecond = 12.5f;  // a full bar burns for 8 s
constexpr float kShiftRefillPerSecond = 10.0f;
// Pressing the other way above this speed (km/h) brakes before it reverses or drives on.
constexpr float kBrakeFirstSpeed = 2.0f;
constexpr int kSpinFrames = 35;
constexpr float kSpinDegreesPerFrame = 10.0f;
constexpr float kSpinBackPerFrame = 0.3f;
constexpr float kSpinSidePerFrame = 0.1f;
}  // namespace

float GearedCar::speed() const {
  return std::fabs(forwardSpeed());
}

WheeledVehicleDef GearedCar::DefFromSettings() const {
  WheeledVehicleDef def = settings.chassis;
  // The default power of 120 gives 4800 N, and a limit of 180 km/h gives a top speed of 198.
  // Negative power counts as zero, and limits are at least 1.
  def.engineForce = std::max(settings.enginePower, 0.0f) * kNewtonsPerPower;
  def.topSpeed = std::max(settings.limitForwardSpeed, 1.0f) * kTopSpeedOverLimit;
  def.reverseSpeed = std::max(settings.limitBackwardSpeed, 1.0f);
  return def;
}

void GearedCar::Start() {
  SetDefInternal(DefFromSettings(), true);
  appliedPower_ = settings.enginePower;
  VehicleBase::Start();
  // UpdateBoost switches these only when the boost changes, so they must start in the off state
  // that boosting_ begins with.
  for (const Handle<GameObject>& p : shiftParticles) {
    if (GameObject* particles = p.get()) particles->SetActive(false);
  }
}

void GearedCar::FixedUpdate() {
  const WheeledVehicleDef wanted = DefFromSettings();
  // A changed limit takes this branch even if the power changed too, since it applies the whole
  // definition.
  if (wanted.topSpeed != def().topSpeed) {
    SetDefInternal(wanted, true);
  } else if (settings.enginePower != appliedPower_) {
    // A power boost pushes harder but keeps the drag of the car's own power.
    SetDefInternal(wanted, false);
  }
  appliedPower_ = settings.enginePower;
  UpdateBoost(Time::fixedDeltaTime());
  VehicleBase::FixedUpdate();
  const VehicleControls controls = ReadControls();
  gearBox_.gearCount = std::max(settings.gears, 1);
  // Throttle and brake fold into one signed value, so braking counts as negative throttle when the
  // gearbox chooses near standstill.
  gearBox_.Update(forwardSpeed(), controls.throttle - controls.brake, settings.limitForwardSpeed,
                  settings.limitBackwardSpeed);
}

void GearedCar::UpdateBoost(float dt) {
  // With the switch held on an empty bar neither branch runs: refilling waits for release,
  // otherwise the boost would flicker on and off. A full refill takes 10 s.
  if (shift && shiftPower_ > 0.0f) {
    shiftPower_ = std::max(shiftPower_ - kShiftDrainPerSecond * dt, 0.0f);
  } else if (!shift) {
    shiftPower_ = std::min(shiftPower_ + kShiftRefillPerSecond * dt, 100.0f);
  }
  const bool boosting = shift && shiftPower_ > 0.0f;
  if (boosting == boosting_) return;
  boosting_ = boosting;
  for (const Handle<GameObject>& p : shiftParticles) {
    if (GameObject* particles = p.get()) particles->SetActive(boosting_);
  }
}

VehicleControls GearedCar::ReadControls() {
  float throttle = throttleInput;
  if (touchControls)
    throttle = forwardThrottleInput != 0.0f ? forwardThrottleInput : backThrottleInput;
  // NaN passes through std::clamp unchanged, so it has to go first.
  if (std::isnan(throttle)) throttle = 0.0f;
  throttle = std::clamp(throttle, -1.0f, 1.0f);
  const float moving = forwardSpeed();
  VehicleControls controls;
  controls.steer = steerInput;
  // At 30 km/h an input of -1 becomes full brake; at 2 km/h or less it becomes reverse throttle.
  if (throttle < 0.0f && moving > kBrakeFirstSpeed) {
    controls.brake = -throttle;
  } else if (throttle > 0.0f && moving < -kBrakeFirstSpeed) {
    controls.brake = throttle;
  } else {
    controls.throttle = throttle;
  }
  controls.handbrake = brake ? 1.0f : 0.0f;
  return controls;
}

float GearedCar::HardSpeedLimit() const {
  // A limit of 180 km/h rises to 207 while boosting.
  return std::max(settings.limitForwardSpeed, 1.0f) * (boosting_ ? kBoostLimit : 1.0f);
}

float GearedCar::ForceScale() const {
  return boosting_ ? kBoostForce : 1.0f;
}

Sequence GearedCar::Spin(bool turnMode) {
  if (spinning_) co_return;
  spinning_ = true;
  Rigidbody* body = rigidbody();
  wasKinematic_ = body && body->isKinematic();
  if (body) body->SetKinematic(true);
  const Vector3 axis = turnMode ? Vector3::up() : Vector3::down();
  const Vector3 slide{turnMode ? kSpinSidePerFrame : -kSpinSidePerFrame, 0.0f, -kSpinBackPerFrame};
  // Adds up to 350° of turn, 10.5 units back and 3.5 sideways. The steps are per frame, so the
  // duration follows the frame rate.
  for (int frame = 0; frame < kSpinFrames; ++frame) {
    transform().Rotate(axis, kSpinDegreesPerFrame, Space::Self);
    transform().Translate(slide, Space::World);
    co_await NextFrame{};
  }
  EndSpin();
}

void GearedCar::StartSpin(bool turnMode) {
  if (!spinning_) StartCoroutine(Spin(turnMode));
}

void GearedCar::EndSpin() {
  // Reached both from the end of Spin and from OnDisable; without this check a plain disable would
  // write a stale wasKinematic_ to the body.
  if (!spinning_) return;
  spinning_ = false;
  if (Rigidbody* body = rigidbody()) body->SetKinematic(wasKinematic_);
}

void GearedCar::OnDisable() {
  EndSpin();  // its sequence stops with the object
  VehicleBase::OnDisable();
}

}  // namespace engine
