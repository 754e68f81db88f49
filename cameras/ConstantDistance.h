#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

/// Keeps its object `Distance` from `Target` in a world direction fixed at start (a lens-flare
/// source that must not swing round when the target turns).
class ConstantDistance final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Target;
  float Distance = 10.0f;

  void Start() override;
  void Update() override;

 private:
  void ComputeLocals();
  void Place();

  engine::Vector3 initialDirection;
  engine::Vector3 worldPosition;
  engine::Vector3 localDirection;
  engine::Vector3 localPosition;
  engine::Quaternion lastRotation;
};

}  // namespace game
