/*
 * Feeds FrameTimer made-up time points, so frame lengths, start times and work times can be
 * checked exactly without waiting.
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
  // NaN compares false with everything, so a plain min/max clamp could let it through.
  EXPECT_FLOAT_EQ(FrameTimer::Clamp(std::numeric_limits<double>::quiet_NaN()), 0.0f);
}

TEST(FrameTimer, MeasuresFromStartToStartAndWorkSeparately) {
  FrameTimer timer;
  const auto t0 = FrameTimer::Clock::time_point{} + std::chrono::seconds(100);
  EXPECT_FLOAT_EQ(timer.BeginFrame(t0), 1.0f / 60.0f) << "the first frame has no predecessor";
  timer.EndWork(t0 + milliseconds(4));
  // A cap of 50 means 1000 / 50 = 20 ms, counted from the frame's start and not from the end of
  // its work.
  EXPECT_EQ(timer.NextStart(50), t0 + milliseconds(20));
  EXPECT_EQ(timer.NextStart(0), t0) << "no cap: start at once";
  EXPECT_NEAR(timer.BeginFrame(t0 + milliseconds(20)), 0.020f, 1e-6f);
  timer.EndWork(t0 + milliseconds(30));
  EXPECT_FLOAT_EQ(timer.BeginFrame(t0 + milliseconds(2000)), 0.1f) << "a stall is clamped";
  timer.EndWork(t0 + milliseconds(2006));
  ASSERT_EQ(timer.workMilliseconds().size(), 3u);
  // The work times are 4, 10 and 6 ms; the 1970 ms stall lies between frames and does not count.
  EXPECT_NEAR(timer.MedianWorkMilliseconds(), 6.0, 1e-9);
}

}  // namespace
}  // namespace engine
