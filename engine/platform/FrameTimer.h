#pragma once

#include <chrono>
#include <vector>

#include "engine/core/World.h"

namespace engine {

/// Work times of a run's frames: how smooth it was.
struct FrameStats {
  std::size_t frames = 0;  ///< frames counted (those after the settling time)
  double median = 0.0;     ///< milliseconds
  double p99 = 0.0;
  double max = 0.0;
};

/// Measures windowed frames: the real time each frame covered (clamped, so a stall or a
/// debugger break never hands the game one huge step) and the time spent working on it.
class FrameTimer {
 public:
  using Clock = std::chrono::steady_clock;

  /// The longest frame the game is told about, in seconds.
  static constexpr float kMaxFrameSeconds = World::kMaxFrameSeconds;
  static float Clamp(double seconds);

  /// The first frame has no predecessor and counts as 1/60 s.
  FrameTimer() = default;

  /// Marks the start of a frame; returns the clamped seconds since the previous start.
  float BeginFrame(Clock::time_point now);
  /// Marks the end of the frame's work (before any wait for the frame cap).
  void EndWork(Clock::time_point now);
  /// When the next frame may start under a cap of `fps` frames per second (0: at once).
  Clock::time_point NextStart(int fps) const;

  /// Work times in milliseconds of the recent finished frames.
  const std::vector<double>& workMilliseconds() const { return work_; }
  /// Median, 99th percentile and maximum of the frames that began `settleSeconds` or more after
  /// the first (loading frames are not hitches).
  FrameStats Summary(double settleSeconds = 1.0) const;

 private:
  Clock::time_point frameStart_{};
  bool started_ = false;
  std::vector<double> work_;
  std::vector<double> startSeconds_;  ///< each kept frame's start since the first frame
  Clock::time_point firstStart_{};
};

}  // namespace engine
