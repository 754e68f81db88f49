#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

/// On the player vehicle: camera damping zones, the roof, the coin bonus, stunt zones and, in
/// free mode, the parked cars offered for a rewarded video.
class camerhight : public engine::Component {
 public:
  /// The main camera object carrying the follow camera.
  engine::Handle<engine::GameObject> camer;
  /// Pop-up of the coin bonus.
  engine::Handle<engine::GameObject> coinpop;
  /// Particle effect of the coin bonus.
  engine::Handle<engine::GameObject> part;
  /// Cleared when a stunt ends.
  int handbrake = 0;
  /// The coin bonus has been given and its 10 s window is running.
  bool oncetime = false;
  /// Objects hidden by a "roof" volume.
  std::vector<engine::Handle<engine::GameObject>> plan;

  camerhight();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// Coins paid by the coin bonus.
  static constexpr int kBonusCoins = 5000;

  /// Seconds of scaled time a stunt lasts (at half speed, so twice that in real time).
  static constexpr float kStuntTime = 3.5f;
  /// Force of the fling at a stunt's end.
  static constexpr float kFlingForce = 600000.0f;
  /// Last seconds of scaled stunt time in which the vehicle rolls back onto its wheels.
  static constexpr float kUprightTime = 0.6f;

  /// One row of the stunt table: how a stunt zone turns the vehicle.
  struct Stunt {
    float fieldOfView;
    engine::Vector3 euler;  ///< z is replaced by the current rotation's z when `zFromRotation`
    bool zFromRotation;
    float drag;
  };
  /// The stunt of a career or race level; false for levels without one.
  static bool StuntForLevel(int level, Stunt& out);
  /// World direction of the fling that ends a stunt in `level` where the track gives none.
  static engine::Vector3 FlingForLevel(int level);
  /// The offered vehicle index and picture for a parked car's name; false for other names.
  static bool OfferForName(std::string_view name, int& vehicleIndex, int& picture);

 private:
  void wait();
  void wait1();
  void active();
  void Reactive();

  void CoinBonus();
  void StuntZone(engine::GameObject* zone);
  void CarOffer(engine::GameObject& car);
  void EndStunt(const engine::Vector3& fallback);
  /// Along the track a little ahead of the vehicle (the centre line's tangent, else the stunt
  /// zone's own heading), else `fallback`; with the road's up vector.
  void TrackFrame(const engine::Vector3& fallback, engine::Vector3& forward,
                  engine::Vector3& up) const;
  /// The vehicle on its wheels, heading along the track.
  engine::Quaternion Upright(const engine::Vector3& fallback) const;
  void SetDamping(float height, float rotation) const;

  // The running stunt: its zone, where it is along the centre line, the attitude it holds
  // and the scaled seconds since it began (negative when none runs).
  engine::Handle<engine::GameObject> stuntZone_;
  float stuntAt_ = 0.0f;
  engine::Quaternion stuntAttitude_;
  float stuntClock_ = -1.0f;
  engine::Vector3 stuntFallback_;
};

}  // namespace game
