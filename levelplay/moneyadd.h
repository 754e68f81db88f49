#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

/// On the player vehicle: coin rings, balls, the helicopter prop, ground sensors, the finish
/// line, and the fall catchers and hurdles that end or revive a run.
class moneyadd : public engine::Component {
 public:
  /// The main camera object carrying the follow camera.
  engine::Handle<engine::GameObject> camera;
  /// Coin display updated on pickups.
  engine::Handle<engine::Text> coins;
  /// Carries the pickup sound.
  engine::Handle<engine::GameObject> sound;
  /// Carries the hurdle-crash sound.
  engine::Handle<engine::GameObject> sound1;
  /// Pickup effects: 0 ball hit, 1 counted ring, 2 plain ring, 3 plain ring extra, 5 big ring.
  std::array<engine::Handle<engine::GameObject>, 6> particl;
  /// A ball hit's 1.75 s window is running; plain rings pay nothing meanwhile.
  bool oncetime = false;
  /// A hurdle has been hit and not yet forgiven by a revive.
  bool oncetime1 = false;
  /// Set together with `oncetime1`.
  bool checkforlives = false;
  /// Praise texts, one shown at random for a big ring.
  std::array<engine::Handle<engine::GameObject>, 4> randomtextp;

  moneyadd();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Coins paid by one ring.
  static constexpr int kRingCoins = 100;
  /// Coins paid by one ball hit.
  static constexpr int kBallCoins = 10;
  /// Slowest relative speed (m/s) at which a ball hit pays.
  static constexpr float kBallMinSpeed = 5.0f;

  /// Where a fall respawns: the last "positions" volume passed, else the level's start pose;
  /// null (with a warning) when the level has neither.
  const engine::Transform* FallRespawnPose() const;
  /// Stops the vehicle dead and holds it a moment, at the pose when there is one.
  void RespawnAt(const engine::Transform* pose);

 private:
  void wait();
  void ok();
  void Rigbody();

  void FallCatcher();
  void Hurdle();
  void AddCoins(int amount);
};

}  // namespace game
