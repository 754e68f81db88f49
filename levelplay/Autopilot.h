#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"
#include "engine/math/Vector3.h"
#include "levelplay/CentreLine.h"

namespace engine {
class GameObject;
class WheeledVehicle;
}  // namespace engine

namespace game {

class VehicleStandardInput;

/// What the autopilot asks of the controls in one step, in the on-screen controls' terms.
struct DriveCommand {
  float steer = 0.0f;  ///< −1 … +1, as the steering entry point takes it
  int race = 0;        ///< accelerate pedal held
  int brake = 0;       ///< brake pedal held
  bool nitro = false;  ///< nitro button held
};

/// The autopilot's memory between steps.
struct AutopilotState {
  float progress = 0.0f;  ///< distance along the centre line reached
  bool tracking = false;  ///< progress is known (false after a teleport or at start)
};

/// Tuning of the steering law.
struct AutopilotTuning {
  float lookAheadMin = 7.0f;      ///< metres ahead of the car at a standstill
  float lookAheadPerKmh = 0.16f;  ///< extra metres per km/h
  float steerGain = 2.2f;         ///< steer per radian of heading error to the look-ahead point
  float brakeMargin = 6.0f;       ///< km/h over the target before the brake is held
  float previewSeconds = 1.4f;    ///< how far ahead slower targets are honoured
};

/// One step of the steering law: steer towards a look-ahead point on the centre line, hold the
/// pedal below the target speed and the brake above it, nitro where the line says.
DriveCommand DecideDrive(const CentreLine& line, const engine::Vector3& position,
                         const engine::Vector3& forward, float speedKmh, AutopilotState& state,
                         const AutopilotTuning& tuning = {});

/// Drives the player's vehicle along the level's centre line through the driving input's entry
/// points (the same ones the on-screen controls call). Added to the level by the track builder
/// when `requested`; it finds the centre line on the scene's TrackCentreLine.
class Autopilot final : public engine::Component {
 public:
  /// Set by --autoplay before the gameplay scene is built.
  static bool requested;
  static void ResetForTests() { requested = false; }
  static inline const bool staticsReset_ = engine::StaticResets::Add(&Autopilot::ResetForTests);

  AutopilotTuning tuning;  ///< the steering law's constants

  void Start() override;
  void FixedUpdate() override;

  const AutopilotState& state() const { return state_; }

 private:
  /// The scene's driving input, looked up once it exists.
  VehicleStandardInput* Input();
  engine::GameObject* FindVehicle();
  void Apply(const DriveCommand& command, engine::WheeledVehicle& vehicle);
  /// Logs once how long the drive took from the first metre to the win or the track's end.
  void ReportProgress(float speedKmh);
  /// On its side or roof for a while (after a stunt's fling): the driving screen's reset.
  void RecoverIfUpset(const engine::Transform& pose, engine::WheeledVehicle& vehicle);
  /// Logs where the vehicle was put when it jumps further than it moves (a respawn).
  void ReportJump(const engine::Vector3& position, const engine::Vector3& velocity);

  std::shared_ptr<const CentreLine> line_;
  engine::Handle<VehicleStandardInput> input_;
  AutopilotState state_;
  bool nitroHeld_ = false;
  float stalledFor_ = 0.0f;  ///< seconds held on the pedal without getting going
  bool tapping_ = false;     ///< a brake tap is in progress (it clears any drag left on the car)
  float upsetFor_ = 0.0f;    ///< seconds lying on its side or roof
  float startedAt_ = -1.0f;  ///< game time the vehicle first moved
  engine::Vector3 lastPosition_;
  bool hasLastPosition_ = false;
  bool reportedEnd_ = false;
};

}  // namespace game
