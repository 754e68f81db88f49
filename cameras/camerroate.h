#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// The stunt camera: circles its object about the vertical axis through `Player`.
class camerroate final : public engine::Component {
 public:
  /// What the camera circles (its transform); set by the level controller and stunt zones.
  engine::Handle<engine::GameObject> Player;

  /// Degrees per second of scaled time; level 5 turns slower.
  static constexpr float kSpeed = 65.0f;
  static constexpr float kSlowSpeed = 30.0f;
  static constexpr int kSlowLevel = 5;

  void Update() override;
};

}  // namespace game
