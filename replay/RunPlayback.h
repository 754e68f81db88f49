#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Subsystem.h"
#include "replay/RunRecording.h"

namespace game {

/// Drives the player's vehicle from a recording: each ask goes back into the driving input at
/// the point of the step it was made at live, those made between steps at the start of their
/// step, those a driver made inside a step at the driver's place in the step (this component
/// stands where the autopilot would). Nothing the player does reaches the vehicle meanwhile.
class RunPlayback final : public engine::Component {
 public:
  /// The run the next gameplay scene plays back (--replay, the Replay button); none: the level
  /// is played.
  static inline std::shared_ptr<const RunRecording> requested;
  /// Quit once the run has played (--replay), rather than go back to the menu.
  static inline bool quitWhenDone = false;
  static void ResetStatics() {
    requested.reset();
    quitWhenDone = false;
  }
  static inline const bool staticsReset_ = engine::StaticResets::Add(&RunPlayback::ResetStatics);

  std::shared_ptr<const RunRecording> run;

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  /// The asks made before the current step began; the feed calls it at each step's start.
  void FeedBetweenSteps();
  /// Leaves the replay now (the skip button) the way its end does.
  void Finish();

 private:
  void Feed(bool duringStep);
  void Apply(const RecordedAsk& ask) const;
  std::uint32_t step() const;

  std::uint64_t base_ = 0;
  std::size_t next_ = 0;
  std::size_t nextFrame_ = 0;
  bool finished_ = false;
};

/// Calls the playing replay at the start of every fixed step, before any FixedUpdate.
class PlaybackFeed final : public engine::Subsystem {
 public:
  engine::Handle<RunPlayback> playback;
  void BeginFixedStep() override {
    if (playback) playback->FeedBetweenSteps();
  }
};

}  // namespace game
