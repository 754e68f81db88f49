#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "replay/RunRecording.h"
#include "vehicles/DriveListener.h"

namespace game {

/// Records the level being played: every ask of the player per fixed step and the vehicle's
/// pose every few steps, from the scene's load to the finish, a fail or leaving; the run is then
/// stored under "replays/" (RunFiles). While a replay plays (`expected` set) it stores nothing and
/// checks the replayed poses against the recorded ones instead.
class RunRecorder final : public DriveListener {
 public:
  /// What the run is played on; the scene builder fills it before Awake (the vehicle and its
  /// upgrades are read once the level controller has chosen it).
  RunRecording run;
  /// The recording a replay plays; its poses are what the replay must match.
  std::shared_ptr<const RunRecording> expected;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void Driven(DriveAction action, float value, bool duringStep) override;

  /// Steps since the scene loaded (the first fixed step is 1).
  std::uint32_t step() const;

  /// "Run finished: level career_00.json, vehicle 3, 1234 steps" (or "Run ended: ... not
  /// finished"), the line a recorded run and its replay both log.
  static std::string EndLine(const RunRecording& run);
  /// The file-name key of the vehicle's class ("car", "monster", "kids", ...).
  static std::string ClassKey(const RunRecording& run);

 private:
  void Sample();
  void End();

  std::uint64_t base_ = 0;
  bool ended_ = false;
  float largestGap_ = 0.0f;
  std::uint32_t worstStep_ = 0;
  std::uint32_t firstApart_ = 0;  ///< the first sampled step more than 1 mm off; 0: none
};

}  // namespace game
