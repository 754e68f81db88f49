#pragma once

#include "engine/core/Component.h"

namespace game {

enum class DirectionType { Forward = 0, Right = 1, BackWard = 2, Left = 3, Down = 4, Top = 5 };

/// Spins a fan about one of its own axes after a short start delay.
class FanRotation : public engine::Component {
 public:
  DirectionType directionType = DirectionType::Forward;
  /// Turns per second about the chosen axis (Forward and BackWard ignore it).
  float speed = 1.0f;
  float waitTimeToStart = 0.2f;

  void Update() override;
};

}  // namespace game
