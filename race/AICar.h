#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class PathFollower;
class Rigidbody;
}  // namespace engine

namespace game {

/// A race opponent: moved along its path at a fixed speed from "GO", with spinning wheels, a
/// revving engine, boosts from "Speed" pads and a knock-back when the player rams it.
class AICar : public engine::Component {
 public:
  /// What a boost pad adds to the path speed, and for how long.
  static constexpr float kBoost = 3.5f;
  static constexpr float kBoostSeconds = 5.0f;
  /// How long a ram keeps the opponent off its path.
  static constexpr float kKnockSeconds = 5.0f;

  engine::Handle<engine::PathFollower> pathFollower;  ///< moves it; the race manager sets the path
  std::vector<engine::Handle<engine::Animator>> Wheels;
  std::vector<engine::Handle<engine::GameObject>> boostParticle;
  engine::Handle<engine::AudioSource> enginSound;
  engine::AudioClipPtr runingEnginSound;
  std::vector<int> speed{15, 17, 16, 14, 15};  ///< candidate path speeds, m/s
  engine::Prefab boostPickEffect;              ///< created at a boost pad
  bool isRun = false;
  bool isGameEnd = false;
  float tempSpeed = 0.0f;  ///< path speed before the first of the running boosts
  engine::Handle<engine::Rigidbody> rig;

  AICar();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void RaceSart();
  void CarAnimationStop();

  /// Seconds it needs for `metres` at its present path speed.
  float SecondsToGo(float metres) const;
  /// Boosts whose 5 s have not run out.
  int boostsRunning() const { return boostsRunning_; }

 private:
  engine::Sequence EnginSound();
  void SpeedReset();
  void MoveForward();

  int boostsRunning_ = 0;
};

}  // namespace game
