/*
 * Times frames against one shared mark, frameStart_: BeginFrame moves it, and EndWork and
 * NextStart both measure from it, so BeginFrame has to come first in each frame. EndWork appends
 * to two parallel vectors, which Summary later filters by start time and sorts into statistics.
 */
#include "engine/platform/FrameTimer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float FrameTimer::Clamp(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) return 0.0f;
  return static_cast<float>(std::min(seconds, static_cast<double>(kMaxFrameSeconds)));
}

float FrameTimer::BeginFrame(Clock::time_point now) {
  const bool first = !started_;
  const double seconds = std::chrono::duration<double>(now - frameStart_).count();
  frameStart_ = now;
  if (first) firstStart_ = now;
  started_ = true;
  return first ? 1.0f / 60.0f : Clamp(seconds);
}

void FrameTimer::EndWork(Clock::time_point now) {
  // A long session keeps its recent frames only.
  constexpr std::size_t kKept = 20000;
  // Dropping the older 10000 entries in one go keeps the costly erase at the front rare. Both
  // vectors must lose the same entries, because Summary pairs them by index.
  if (work_.size() >= kKept) {
    work_.erase(work_.begin(), work_.begin() + kKept / 2);
    startSeconds_.erase(startSeconds_.begin(), startSeconds_.begin() + kKept / 2);
  }
  work_.push_back(std::chrono::duration<double, std::milli>(now - frameStart_).count());
  startSeconds_.push_back(std::chrono::duration<double>(frameStart_ - firstStart_).count());
}

FrameTimer::Clock::time_point FrameTimer::NextStart(int fps) const {
  if (fps <= 0) return frameStart_;
  return frameStart_ +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}

FrameStats FrameTimer::Summary(double settleSeconds) const {
  std::vector<double> settled;
  for (std::size_t i = 0; i < work_.size(); ++i) {
    if (startSeconds_[i] >= settleSeconds) settled.push_back(work_[i]);
  }
  FrameStats stats;
  stats.frames = settled.size();
  if (settled.empty()) return stats;
  std::sort(settled.begin(), settled.end());
  // The index is rounded down: with 10 frames, 0.99 × 9 = 8.91 picks element 8, not the largest.
  const auto at = [&settled](double fraction) {
    return settled[static_cast<std::size_t>(fraction * static_cast<double>(settled.size() - 1))];
  };
  stats.median = at(0.5);
  stats.p99 = at(0.99);
  stats.max = settled.back();
  return stats;
}

}  // namespace engine
