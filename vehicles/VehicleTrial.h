#pragma once

#include "engine/core/Component.h"

namespace engine {
class WheeledVehicle;
}

namespace game {

/// What a straight-line run measured, in km/h, seconds and metres.
struct TrialResult {
  float markSpeed = 100.0f;  ///< the speed the launch and the braking are timed to
  float launchTime = 0.0f;   ///< 0 → markSpeed, full throttle from rest
  float brakingTime = 0.0f;  ///< markSpeed → 0, full brake
  float brakingDistance = 0.0f;
  float topSpeed = 0.0f;  ///< highest speed over `runLength` from rest
};

/// Drives one vehicle down a flat straight as a tester would, straight through its inputs:
/// full throttle from rest to the mark speed, full brake to a stop, then full throttle again
/// for the run's length. It holds its lane (x at start) and its heading with small steering.
class VehicleTrial final : public engine::Component {
 public:
  engine::WheeledVehicle* vehicle = nullptr;
  float markSpeed = 100.0f;
  float runLength = 4000.0f;
  /// A run that takes longer than this (a vehicle that cannot reach its mark) stops here.
  float timeLimit = 180.0f;

  bool done() const { return phase_ == Phase::Done; }
  const TrialResult& result() const { return result_; }

  void Start() override;
  void FixedUpdate() override;

 private:
  enum class Phase { Launch, Braking, Run, Done };
  void Steer();

  Phase phase_ = Phase::Launch;
  TrialResult result_;
  float laneX_ = 0.0f;
  float clock_ = 0.0f;
  float phaseStart_ = 0.0f;
  float phaseStartZ_ = 0.0f;
};

}  // namespace game
