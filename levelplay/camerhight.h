#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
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
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// Coins paid by the coin bonus.
  static constexpr int kBonusCoins = 5000;

  /// One row of the stunt table: how a stunt zone turns and flings the vehicle.
  struct Stunt {
    float fieldOfView;
    engine::Vector3 euler;  ///< z is replaced by the current rotation's z when `zFromRotation`
    bool zFromRotation;
    float drag;
    engine::Vector3 fling;  ///< unit direction of the fling at the stunt's end
  };
  /// The stunt of a career or race level; false for levels without one.
  static bool StuntForLevel(int level, Stunt& out);
  /// The offered vehicle index and picture for a parked car's name; false for other names.
  static bool OfferForName(std::string_view name, int& vehicleIndex, int& picture);

 private:
  void wait();
  void wait1();
  void active();
  void Reactive();

  void CoinBonus();
  void StuntZone();
  void CarOffer(engine::GameObject& car);
  void EndStunt(const engine::Vector3& fling);
  void SetNitroInteractable(bool interactable) const;
  void SetDamping(float height, float rotation) const;
};

}  // namespace game
