/*
 * Checks the frame clock with hand-made time points, so no test sleeps or depends on the machine.
 * BeginFrame returns the clamped step since the previous start, EndWork records the work time of
 * that frame, and Summary turns the recorded times into median, p99 and maximum.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "engine/platform/FrameTimer.h"

namespace engine {
namespace {

using std::chrono::milliseconds;

TEST(FrameTimer, ClampsMeasuredFramesToATenthOfASecond) {
  EXPECT_FLOAT_EQ(FrameTimer::Clamp(0.016), 0.016f);
  EXPECT_FLOAT_EQ(FrameTimer::Clamp(0.1), 0.1f);
  EXPECT_FLOAT_EQ(FrameTimer::Clamp(2.5), 0.1f);
  EXPECT_FLOAT_EQ(FrameTimer::Clamp(-1.0), 0.0f);
  // NaN fails every ordered comparison, so it needs its own path to 0.
  EXPECT_FLOAT_EQ(FrameTimer::Clamp(std::numeric_limits<double>::quiet_NaN()), 0.0f);
}

TEST(FrameTimer, MeasuresFromStartToStartAndWorkSeparately) {
  FrameTimer timer;
  const auto t0 = FrameTimer::Clock::time_point{} + std::chrono::seconds(100);
  EXPECT_FLOAT_EQ(timer.BeginFrame(t0), 1.0f / 60.0f) << "the first frame has no predecessor";
  timer.EndWork(t0 + milliseconds(4));
  // A cap of 50 gives 1000 / 50 = 20 ms, counted from the frame's start and not from the end of
  // its work.
  EXPECT_EQ(timer.NextStart(50), t0 + milliseconds(20));
  EXPECT_EQ(timer.NextStart(0), t0) << "no cap: start at once";
  EXPECT_NEAR(timer.BeginFrame(t0 + milliseconds(20)), 0.020f, 1e-6f);
  timer.EndWork(t0 + milliseconds(30));
  EXPECT_FLOAT_EQ(timer.BeginFrame(t0 + milliseconds(2000)), 0.1f) << "a stall is clamped";
  timer.EndWork(t0 + milliseconds(2006));
  ASSERT_EQ(timer.workMilliseconds().size(), 3u);
  // A skip of 0 seconds keeps the first frames; the work times 4, 10 and 6 ms sort to a median of
  // 6.
  const FrameStats all = timer.Summary(0.0);
  EXPECT_EQ(all.frames, 3u);
  EXPECT_NEAR(all.median, 6.0, 1e-9);
  EXPECT_NEAR(all.max, 10.0, 1e-9);
}

// Loading frames in the first second are not hitches; after it a single slow frame shows in the
// maximum, not in the median.
TEST(FrameTimer, SummaryLeavesOutTheFirstSecondAndShowsTheSlowestFrame) {
  FrameTimer timer;
  auto t = FrameTimer::Clock::time_point{} + std::chrono::seconds(5);
  timer.BeginFrame(t);
  timer.EndWork(t + milliseconds(300));  // the scene loads
  for (int i = 1; i <= 200; ++i) {
    t += milliseconds(16);
    timer.BeginFrame(t);
    timer.EndWork(t + milliseconds(i == 150 ? 80 : 8));
  }
  const FrameStats s = timer.Summary();
  // Frame 62 starts at 62 * 16 = 992 ms and frame 63 at 1008 ms, which leaves 138 frames.
  EXPECT_EQ(s.frames, 200u - 62u);  // frames 63.. start a second or more after the first
  EXPECT_NEAR(s.median, 8.0, 1e-9);
  EXPECT_NEAR(s.p99, 8.0, 1e-9);
  EXPECT_NEAR(s.max, 80.0, 1e-9);
  EXPECT_EQ(FrameTimer().Summary().frames, 0u);
}

}  // namespace
}  // namespace engine
