#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
class WheelCollider;
class WheeledVehicle;
struct Collision;
}  // namespace engine

namespace game {

/// Dust behind sliding wheels and sparks where the body scrapes or strikes something.
class VehicleEffects final : public engine::Component {
 public:
  /// Sideways slip (radians) from which a wheel throws dust.
  float slideSlip = 0.3f;
  /// Speed (km/h) from which a body contact throws sparks.
  float sparkSpeed = 15.0f;
  /// Dust emitters, one per wheel in the vehicle's wheel order.
  std::vector<engine::Handle<engine::ParticleSystem>> dust;
  engine::Handle<engine::ParticleSystem> sparks;

  void Start() override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void UpdateDust(const engine::WheeledVehicle& vehicle,
                  const std::vector<engine::WheelCollider*>& wheels);
  bool OnItsSprings(const std::vector<engine::WheelCollider*>& wheels) const;
  bool BellyOnGround() const;

  engine::Handle<engine::WheeledVehicle> vehicle_;
  float scrapeLeft_ = 0.0f;
};

/// Builds the dust and spark emitters under the vehicle and the component that drives them.
VehicleEffects& AddVehicleEffects(engine::GameObject& vehicle, int wheelCount);

}  // namespace game
