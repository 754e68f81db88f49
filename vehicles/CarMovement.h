#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace game {

/// A keyboard test mover (W, S, A, D) without physics: it rolls its object forwards, slides it
/// sideways while steering, leans the body into the turn and spins the wheels.
class CarMovement final : public engine::Component {
 public:
  /// Speed cap and current speed, m/s.
  float Speed = 20.0f;
  float MySpeed = 0.0f;
  /// Speed added per accelerating frame.
  float AccelarationThrust = 0.2f;
  /// At least four wheels.
  std::vector<engine::Handle<engine::GameObject>> Wheels;
  engine::Handle<engine::GameObject> Body;
  bool IsDriving = false;
  /// Largest body yaw turning right, degrees.
  float SteerLimitRight = 15.0f;

  void Update() override;

  // One frame of W, S, D and A (on-screen buttons).
  void Accelrate();
  void Brake();
  void TurnRight();
  void TurnLeft();

 private:
  engine::Sequence SmoothStop();
  engine::Sequence Straighten();
  void Steer(float side);

  int TempCount = 0;
  engine::SequenceHandle stopping_;
  engine::SequenceHandle straightening_;
};

}  // namespace game
