/*
 * Runs an opponent by polling two global flags: the start flag switches wheels, path follower and
 * engine sound on once, and the end flag switches wheels and sound off once. In between, trigger
 * and collision callbacks change the car for a while and schedule the undoing by method name, so
 * both names are bound in the constructor. Boosts and rams share the path follower: the former
 * change its speed, the latter pause it.
 */
#include "race/AICar.h"

#include <limits>

#include "common/GlobalConstant.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/kits/PathFollower.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "race/MP_Manager.h"

namespace game {

namespace {
// Lies below the lerp target of 1.5, which the pitch only creeps towards; with 1.5 as the limit
// the coroutine might never end.
constexpr float kTopPitch = 1.45f;
}  // namespace

AICar::AICar() {
  BindMethod("SpeedReset", &AICar::SpeedReset);
  BindMethod("MoveForward", &AICar::MoveForward);
}

void AICar::Start() {
  if (!pathFollower) return;
  // Facing along the path on every track: without it an opponent keeps its spawn heading and
  // slides sideways through every bend.
  pathFollower->orientation = engine::PathFollower::Orientation::Full3D;
  // An empty list leaves the follower's own speed in place.
  if (!speed.empty()) {
    pathFollower->speed =
        static_cast<float>(speed[engine::Random::Range(0, static_cast<int>(speed.size()))]);
  }
}

void AICar::Update() {
  if (GlobalConstant::m_RaceStart && !isRun) {
    isRun = true;
    RaceSart();
  }
  if (!isGameEnd && GlobalConstant::isGameSuccess) {
    isGameEnd = true;
    CarAnimationStop();
  }
}

void AICar::RaceSart() {
  for (auto& wheel : Wheels) {
    if (wheel) wheel->SetEnabled(true);
  }
  if (pathFollower) pathFollower->SetEnabled(true);
  if (enginSound) {
    enginSound->SetClip(runingEnginSound);
    enginSound->Play();
  }
  StartCoroutine(EnginSound());
}

engine::Sequence AICar::EnginSound() {
  while (enginSound && enginSound->pitch() < kTopPitch) {
    // The step uses one frame's time but is taken about every 0.2 s, so the rise is slow: at 0.02
    // s a frame, 1.0 becomes 1.01.
    enginSound->SetPitch(engine::Mathf::Lerp(enginSound->pitch(), 1.5f, engine::Time::deltaTime()));
    co_await engine::WaitForSeconds{0.2f};
  }
}

void AICar::CarAnimationStop() {
  for (auto& wheel : Wheels) {
    if (wheel) wheel->SetEnabled(false);
  }
  if (enginSound) enginSound->Stop();
}

void AICar::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() != "Speed" || !pathFollower) return;
  const engine::Transform& pad = other.transform();
  if (boostPickEffect) {
    engine::GameObject& effect = engine::GameObject::Instantiate(boostPickEffect);
    effect.transform().SetPosition(pad.position());
  }
  // Overlapping boosts each add their share and take it back; the last one to end restores the
  // speed from before the first, so two pads in a row never leave the car faster for good.
  if (boostsRunning_ == 0) tempSpeed = pathFollower->speed;
  // From 15 m/s, two overlapping pads give 18.5 and then 22; the first expiry returns to 18.5, the
  // second to the saved 15.
  ++boostsRunning_;
  pathFollower->ChangeSpeed(pathFollower->speed + kBoost);
  Invoke("SpeedReset", kBoostSeconds);
  for (auto& flame : boostParticle) {
    if (flame) flame->SetActive(true);
  }
}

void AICar::SpeedReset() {
  if (boostsRunning_ == 0 || !pathFollower) return;
  --boostsRunning_;
  if (boostsRunning_ > 0) {
    pathFollower->ChangeSpeed(pathFollower->speed - kBoost);
    return;
  }
  pathFollower->ChangeSpeed(tempSpeed);
  for (auto& flame : boostParticle) {
    if (flame) flame->SetActive(false);
  }
}

void AICar::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || collision.gameObject->tag() != "Player") return;
  if (pathFollower) pathFollower->Pause();
  rig = GetComponent<engine::Rigidbody>();
  if (MP_Manager::Instance) MP_Manager::Instance->PlayeDamageSound();
  if (rig) {
    // It follows its path as a kinematic body; knocked, it is a loose one for a while.
    rig->SetKinematic(false);
    rig->SetConstraints(engine::RigidbodyConstraints::None);
    rig->SetUseGravity(true);
    rig->AddForce({0.0f, 0.0f, 1.0f}, engine::ForceMode::Force);
  }
  gameObject().SetLayer(engine::LayerMask::NameToLayer("Default"));
  // A second ram restarts the wait: hit at 0 s and again at 3 s, the car returns to its path at 8
  // s, not at 5 s.
  CancelInvoke("MoveForward");
  Invoke("MoveForward", kKnockSeconds);
}

void AICar::MoveForward() {
  gameObject().SetLayer(engine::LayerMask::NameToLayer("AI"));
  if (rig) {
    // The body turns kinematic again before the follower resumes, so that physics and the path do
    // not both move it.
    rig->SetUseGravity(false);
    rig->SetKinematic(true);
  }
  transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, -90.0f, 0.0f));
  if (pathFollower) pathFollower->Resume();
}

float AICar::SecondsToGo(float metres) const {
  const float pace = pathFollower ? pathFollower->speed : 0.0f;
  // Nothing left to drive costs 0 s even for a standing car; otherwise a car without speed or
  // follower takes forever. 85 m at 17 m/s give 5 s.
  if (metres <= 0.0f) return 0.0f;
  return pace > 0.0f ? metres / pace : std::numeric_limits<float>::infinity();
}

}  // namespace game
