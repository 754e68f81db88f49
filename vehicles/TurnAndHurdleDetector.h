#pragma once

#include "engine/core/Component.h"

namespace game {

/// A hurdle volume (its object tagged "Hurdle") that spins out the first geared car driving
/// into it; then it is spent.
class TurnAndHurdleDetector : public engine::Component {
 public:
  /// Direction of the spin: true about the car's up axis, false about its down axis.
  bool TurnMode = false;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
