#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Physics.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// The parachute of a vehicle: after a won level it opens ("OnP") while the ground is within 2 m
/// below, and closes whenever it is not.
class ParachuteController : public engine::Component {
 public:
  /// Its bool "OnP" tells the canopy to open.
  engine::Handle<engine::Animator> parachuteAnim;
  /// Origin of the ground ray (the ray runs along the controller's own down).
  engine::Handle<engine::GameObject> emitPoint;
  int layerMask = engine::Physics::kDefaultRaycastLayers;
  /// The canopy, scaled open or shut as "OnP" says.
  engine::Handle<engine::GameObject> canopy;

  void Start() override;
  void Update() override;

 private:
  engine::RaycastHit hit_;
  float open_ = 0.0f;
};

/// The inactive parachute of a vehicle (canopy, cords and controller) under `vehicleRoot`.
engine::GameObject& BuildParachute(engine::Transform& vehicleRoot);

}  // namespace game
