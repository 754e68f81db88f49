/*
 * Drives a computer car round the track by rays, turn triggers and lap checkpoints. Each Update
 * puts back a car that has been slow too long, reads the sensors, works through the current turn
 * and then writes steering and throttle to the geared car. That order matters, because ReadSensors
 * rewrites steerInputUser and TurnSection may replace it afterwards. Trigger messages set up and
 * end a turn and save the pose to return to, while hard hits on hurdles start a spin that runs as
 * a coroutine beside Update.
 */
#include "vehicles/M_VehicleControllerAI.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kits/GearedCar.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/LapTriggerScript.h"
#include "vehicles/TurnAngleTrigger.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr std::string_view kTurnUpper = "TurnUpper";
constexpr std::string_view kTurnLower = "TurnLower";
constexpr std::string_view kPlayer = "Player";
constexpr std::string_view kOpponent = "Opponent";
constexpr std::string_view kGrass = "Grass";
constexpr std::string_view kSand = "Sand";
constexpr std::string_view kSnow = "Snow";
constexpr std::string_view kRoad = "Road";
constexpr std::string_view kGrassLower = "grassLower";
constexpr std::string_view kGrassUpper = "grassUpper";
constexpr std::string_view kLeftHurdle = "LeftHurdle";
constexpr std::string_view kRightHurdle = "RightHurdle";
constexpr std::string_view kLapCheckPoint = "LapCheckPoint";

constexpr float kThrottle = 0.5f;
constexpr float kSlowSpeed = 5.0f;
constexpr float kStuckSeconds = 3.0f;
constexpr float kSpinSpeed = 50.0f;
constexpr float kMpsToKmh = 3.6f;
constexpr float kForwardRay = 20.0f;
constexpr float kSideRay = 5.0f;
constexpr float kDownRay = 1.0f;
constexpr float kSensorSteer = 0.5f;
// Tied to kSpinTurn: 30 steps of 12 degrees make 360, so the body ends facing the way it began.
// Change one and the other must follow.
constexpr int kSpinSteps = 30;
// Distance per step. The spin target is about 14.1 away (10 ahead, 10 aside), so the slide arrives
// on step 21 of 30 and the car turns on the spot for the rest.
constexpr float kSpinSlide = 0.7f;
constexpr float kSpinTurn = 12.0f;
constexpr float kBodyStep = 0.04f;
constexpr float kBodyBob = 0.005f;

bool IsGround(const GameObject& object) {
  return object.CompareTag(kRoad) || object.CompareTag(kGrass) || object.CompareTag(kSand) ||
         object.CompareTag(kSnow);
}

bool IsHurdle(const GameObject& object) {
  return object.CompareTag(kLeftHurdle) || object.CompareTag(kRightHurdle);
}

/// Whether a turn towards `target` has reached it at heading `yaw` (0…360): true to release,
/// false to keep steering, nothing for a target that is not a right angle.
std::optional<bool> TurnDone(bool left, float target, float yaw) {
  // Targets are compared exactly, so a trigger must hold 0, 90, 180 or 270; 360 or 89.9 yields
  // nothing. The window lies just beyond the target in the turning direction: turning right to 90,
  // a yaw of 85 is not done, 95 is, and 185 is not.
  if (left) {
    // Yaw wraps here: one degree past 0 to the left reads as 359, hence the upper quarter counts
    // as done.
    if (target == 0.0f) return yaw <= 0.0f || yaw >= 270.0f;
    if (target == 90.0f) return yaw < 90.0f;
    if (target == 180.0f) return yaw < 180.0f;
    if (target == 270.0f) return yaw > 90.0f && yaw < 270.0f;
  } else {
    if (target == 0.0f) return yaw > 0.0f && yaw < 90.0f;
    if (target == 90.0f) return yaw > 90.0f && yaw < 180.0f;
    if (target == 180.0f) return yaw > 180.0f && yaw < 270.0f;
    if (target == 270.0f) return yaw > 270.0f;
  }
  return std::nullopt;
}

}  // namespace

M_VehicleControllerAI::M_VehicleControllerAI() = default;

float M_VehicleControllerAI::Speed() const {
  const engine::GearedCar* car = vehicleControl_.get();
  return car ? car->speed() : 0.0f;
}

// Used as a divisor for the turn steering, so a missing car or a limit of zero or less gives 1
// instead.
float M_VehicleControllerAI::ForwardLimit() const {
  const engine::GearedCar* car = vehicleControl_.get();
  return car && car->settings.limitForwardSpeed > 0.0f ? car->settings.limitForwardSpeed : 1.0f;
}

// The starting pose is saved first, so a car that gets stuck before any checkpoint has stored one
// returns to its start. The first child is taken as the visible body, which Spin and BodyAnimation
// move.
void M_VehicleControllerAI::Start() {
  vehicleControl_ = GetComponent<engine::GearedCar>();
  lastSavedPos_ = transform().position();
  lastSavedRotAngle_ = transform().eulerAngles().y;
  if (transform().childCount() > 0) {
    body_ = &transform().GetChild(0)->gameObject();
    StartCoroutine(BodyAnimation());
  }
  currentAccel_ = kThrottle;
}

void M_VehicleControllerAI::Update() {
  engine::GearedCar* car = vehicleControl_.get();
  if (!car) return;
  Recover();
  ReadSensors();
  if (isInTrigger_) TurnSection();
  // Turn steering and sensor steering are kept apart and added here, so a car can dodge an
  // obstacle in the middle of a turn.
  car->steerInput = steerInputAI_ + steerInputUser;
  car->throttleInput = currentAccel_;
}

// Adds up time spent below 5 km/h and puts the car back at 3 s. Two seconds in one jam and one
// more in a later jam are enough.
void M_VehicleControllerAI::Recover() {
  if (Speed() >= kSlowSpeed) return;
  // Slow spells add up: the timer is cleared only by a reset.
  speedTimer_ += engine::Time::deltaTime();
  if (speedTimer_ < kStuckSeconds) return;
  speedTimer_ = 0.0f;
  // Only the yaw is restored; pitch and roll become zero, so an overturned car comes back upright.
  transform().SetPositionAndRotation(lastSavedPos_, Quaternion::Euler(0, lastSavedRotAngle_, 0));
  // Without this the car would carry its old motion into the restored pose. A kinematic body, as
  // during a spin, is left alone.
  if (auto* body = GetComponent<engine::Rigidbody>(); body && !body->isKinematic()) {
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
  }
  ++respawns_;
}

// Positive steer is to the right. A hit on the left adds 0.5 and one on the right takes 0.5 away,
// so a car with something close on both sides goes straight. A left hurdle ahead together with a
// hit on the left gives 1.0. The sum starts from zero each time, so nothing lingers once the rays
// are clear.
void M_VehicleControllerAI::ReadSensors() {
  float steer = 0.0f;
  engine::RaycastHit hit;
  if (const GameObject* origin = rayCastForward.get()) {
    const engine::Transform& t = origin->transform();
    if (engine::Physics::Raycast(t.position(), t.forward(), kForwardRay, hit) && hit.transform) {
      const GameObject& seen = hit.transform->gameObject();
      // Comes out true for anything that is not a hurdle; hurdles get steering from the two lines
      // below instead.
      if (seen.CompareTag(kPlayer) || seen.CompareTag(kOpponent) || !IsHurdle(seen)) {
        if (engine::GearedCar* car = vehicleControl_.get()) car->backThrottleInput = 1.0f;
      }
      if (seen.CompareTag(kLeftHurdle)) steer += kSensorSteer;
      if (seen.CompareTag(kRightHurdle)) steer -= kSensorSteer;
    }
  }
  if (const GameObject* origin = rayCastLeft.get()) {
    const engine::Transform& t = origin->transform();
    if (engine::Physics::Raycast(t.position(), -t.right(), kSideRay)) steer += kSensorSteer;
  }
  if (const GameObject* origin = rayCastRight.get()) {
    const engine::Transform& t = origin->transform();
    if (engine::Physics::Raycast(t.position(), t.right(), kSideRay)) steer -= kSensorSteer;
  }
  steerInputUser = steer;
}

// With keepTilt the car keeps its pitch and roll, so it stays aligned with a slope; without it the
// car is set level.
void M_VehicleControllerAI::SetYaw(float yaw, bool keepTilt) {
  const Vector3 euler = transform().eulerAngles();
  transform().SetRotation(keepTilt ? Quaternion::Euler(euler.x, yaw, euler.z)
                                   : Quaternion::Euler(0, yaw, 0));
}

void M_VehicleControllerAI::TurnSection() {
  engine::RaycastHit hit;
  if (const GameObject* origin = rayCastDown.get()) {
    const engine::Transform& t = origin->transform();
    if (engine::Physics::Raycast(t.position(), -t.up(), kDownRay, hit) && hit.collider) {
      const GameObject& ground = hit.collider->gameObject();
      // The road surface picks the factor that OnTriggerStay multiplies into the turn steering:
      // the upper lane steers 1.2 times as hard as the lower one.
      if (ground.CompareTag(kTurnLower) || ground.CompareTag(kTurnUpper)) {
        roadFactor_ = ground.CompareTag(kTurnLower) ? 1.0f : 1.2f;
        // The flag still being set means the car has come back from the lower grass strip, so it
        // is turned straight to the turn's final heading.
        if (isOnGrass_) SetYaw(targetAngle_, false);
      } else if ((ground.CompareTag(kGrass) || ground.CompareTag(kSnow) ||
                  ground.CompareTag(kSand)) &&
                 (ground.name() == kGrassLower || ground.name() == kGrassUpper)) {
        // Full lock back towards the road: -1 from the lower strip, +1 from the upper. This
        // replaces what the sensors chose this frame. Only the lower strip sets the flag, which
        // also holds the turn steering at zero in OnTriggerStay.
        isOnGrass_ = ground.name() == kGrassLower;
        steerInputUser = isOnGrass_ ? -1.0f : 1.0f;
      } else {
        steerInputUser = 0.0f;
      }
    }
  }
  const std::optional<bool> done =
      TurnDone(isMovingLeft_, targetAngle_, transform().eulerAngles().y);
  if (!done) return;
  // Once past the target, the steering is cleared and the heading set exactly on it, so small
  // overshoots do not add up from turn to turn. Clearing canTriggerStay_ keeps OnTriggerStay from
  // filling the steering in again. The check repeats every frame inside the trigger, and a yaw
  // outside the window lets the steering resume.
  if (*done) {
    canTriggerStay_ = false;
    steerInputAI_ = 0.0f;
    SetYaw(targetAngle_, true);
  } else {
    canTriggerStay_ = true;
  }
}

// With no checkpoint expected yet, the first one met only starts the chain. After that any
// checkpoint saves the return pose, but the chain moves on only at the expected one. Colliders
// with a TurnAngleTrigger begin a turn, replacing the one in progress.
void M_VehicleControllerAI::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag(kLapCheckPoint)) {
    const auto* lap = other.GetComponent<LapTriggerScript>();
    if (GameObject* expected = nextLapTrigger_.get()) {
      // On the checkpoint's centre, not where the car happens to be: a car put back beside
      // the centre line can be put back into the same obstacle again and again.
      const Vector3 gate = other.transform().position();
      lastSavedPos_ = {gate.x, transform().position().y, gate.z};
      // The final heading of the latest turn, not the present yaw, so a car that crosses the gate
      // askew is not put back askew.
      lastSavedRotAngle_ = targetAngle_;
      if (expected == &other.gameObject() && lap) nextLapTrigger_ = lap->nextTrigger;
    } else if (lap) {
      nextLapTrigger_ = lap->nextTrigger;
    }
  }
  if (auto* turn = other.GetComponent<TurnAngleTrigger>()) {
    tat_ = turn;
    isInTrigger_ = canTriggerStay_ = true;
    // Faster cars steer harder: at 50 with a limit of 100, a steer amount of 1 gives 0.5.
    // OnTriggerStay then refines this with its factors.
    steerInputAI_ = Speed() / ForwardLimit() * turn->steerAmount;
    targetAngle_ = turn->targetAngle;
    isMovingLeft_ = turn->isLeft;
  }
}

void M_VehicleControllerAI::OnTriggerStay(engine::Collider&) {
  const TurnAngleTrigger* turn = tat_.get();
  if (!canTriggerStay_ || !turn) return;
  const float speed = Speed();
  // At 65 km/h, limit 100 and steer amount 1, the lower lane gets 0.65 * 0.5 * 1.0 = 0.325 and the
  // upper lane 0.39.
  speedFactor_ = speed < 80.0f ? 0.5f : speed < 120.0f ? 0.6f : 1.0f;
  steerInputAI_ =
      isOnGrass_ ? 0.0f : speed / ForwardLimit() * turn->steerAmount * speedFactor_ * roadFactor_;
}

// The collider is not looked at, so leaving any trigger ends the turn. targetAngle_ is kept on
// purpose of the code above: checkpoints save it as the return heading.
void M_VehicleControllerAI::OnTriggerExit(engine::Collider&) {
  isInTrigger_ = canTriggerStay_ = isOnGrass_ = false;
  steerInputAI_ = 0.0f;
}

// Anything but ground throws sparks at the first contact point, while only the two hurdle tags
// lead to a spin.
void M_VehicleControllerAI::OnCollisionEnter(const engine::Collision& collision) {
  const GameObject* other = collision.gameObject;
  if (!other) return;
  if (!IsGround(*other) && !collision.contacts.empty()) {
    if (engine::ParticleSystem* sparks = psCollision.get()) {
      sparks->transform().SetPosition(collision.contacts.front().point);
      sparks->Play();
    }
  }
  // The speed the car hit with: by the time the message arrives the impact has taken it away.
  const float impact = std::max(Speed(), collision.relativeVelocity.magnitude() * kMpsToKmh);
  // The limit is in km/h: a relative speed of 15 m/s counts as 54 and spins the car, 13 m/s as
  // 46.8 and does not unless Speed() is higher. A spin in progress is not restarted.
  if (impact <= kSpinSpeed || spinning_) return;
  if (other->CompareTag(kLeftHurdle)) StartCoroutine(Spin(false));
  if (other->CompareTag(kRightHurdle)) StartCoroutine(Spin(true));
}

// Slides the car aside while its body makes one full turn. The rigidbody is kinematic meanwhile,
// so physics does not fight the positions set here. The trigger flag is put back at the end
// because messages during the slide may change it.
engine::Sequence M_VehicleControllerAI::Spin(bool Right) {
  if (spinning_) co_return;
  spinning_ = true;
  auto* rigid = GetComponent<engine::Rigidbody>();
  if (rigid) rigid->SetKinematic(true);
  const bool wasInTrigger = isInTrigger_;
  GameObject* spun = body_.get();
  const Vector3 start = spun ? spun->transform().localEulerAngles() : Vector3::zero();
  GameObject* target = hitMovePos.get();
  if (target) {
    // Placed in the car's own frame, then detached with its world position kept. Left attached, it
    // would move along with the car and the slide would never reach it.
    target->transform().SetParent(&transform(), false);
    target->transform().SetLocalPosition({Right ? -10.0f : 10.0f, 0.0f, 10.0f});
    target->transform().SetParent(nullptr, true);
  }
  for (int step = 1; step <= kSpinSteps; ++step) {
    if (target) {
      transform().SetPosition(
          Vector3::MoveTowards(transform().position(), target->transform().position(), kSpinSlide));
    }
    // Only the visible body turns. The root keeps its heading, so the rays and the turn check do
    // not see the spin.
    if (spun) {
      // Counted from the starting yaw, not read back each step, so angle wrapping cannot disturb
      // it; step 30 lands on start.y plus or minus 360.
      const float yaw = start.y + (Right ? kSpinTurn : -kSpinTurn) * static_cast<float>(step);
      spun->transform().SetLocalEulerAngles({start.x, yaw, start.z});
    }
    co_await engine::NextFrame{};
  }
  if (target) target->transform().SetParent(&transform(), true);
  if (rigid) rigid->SetKinematic(false);
  isInTrigger_ = wasInTrigger;
  spinning_ = false;
}

engine::Sequence M_VehicleControllerAI::BodyAnimation() {
  // A gentle bounce of the body on its springs, forever.
  const float steps[] = {+1, +1, +1, -1, -1, -1, -1, -1, -1, +1, +1, +1};
  for (;;) {
    GameObject* body = body_.get();
    if (!body) co_return;
    Vector3 scale = body->transform().localScale();
    // The signs add up to zero, so the height returns to its start after 12 steps of 0.04 s, about
    // half a second, having swung 0.015 either way.
    for (const float sign : steps) {
      scale.y += sign * kBodyBob;
      // Looked up afresh after each wait, since the body may be destroyed in between; the check at
      // the top of the loop then ends the coroutine.
      if (GameObject* b = body_.get()) b->transform().SetLocalScale(scale);
      co_await engine::WaitForSeconds{kBodyStep};
    }
  }
}

}  // namespace game
