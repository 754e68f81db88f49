/*
 * Works only on times the caller passes in and reads no clock itself. BeginFrame stores the start
 * that EndWork and NextStart measure from, so it comes first in each frame.
 */
#include "engine/platform/FrameTimer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float FrameTimer::Clamp(double seconds) {
  // NaN is not below 0, so it needs the isfinite test.
  if (!std::isfinite(seconds) || seconds < 0.0) return 0.0f;
  return static_cast<float>(std::min(seconds, static_cast<double>(kMaxFrameSeconds)));
}

float FrameTimer::BeginFrame(Clock::time_point now) {
  const bool first = !started_;
  const double seconds = std::chrono::duration<double>(now - frameStart_).count();
  frameStart_ = now;
  started_ = true;
  return first ? 1.0f / 60.0f : Clamp(seconds);
}

void FrameTimer::EndWork(Clock::time_point now) {
  // A long session keeps its recent frames only.
  constexpr std::size_t kKept = 20000;
  // At 20000 entries the oldest 10000 go at once, which keeps the costly shift rare.
  if (work_.size() >= kKept) work_.erase(work_.begin(), work_.begin() + kKept / 2);
  work_.push_back(std::chrono::duration<double, std::milli>(now - frameStart_).count());
}

FrameTimer::Clock::time_point FrameTimer::NextStart(int fps) const {
  if (fps <= 0) return frameStart_;
  return frameStart_ +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}

double FrameTimer::MedianWorkMilliseconds() const {
  if (work_.empty()) return 0.0;
  std::vector<double> sorted = work_;
  // An even count takes the upper middle: 1, 2, 3, 4 gives 3.
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
  std::nth_element(sorted.begin(), middle, sorted.end());
  return *middle;
}

}  // namespace engine
