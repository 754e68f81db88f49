#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

struct StepCounter : Component {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

class FixedStepScaleTest : public ::testing::TestWithParam<float> {};

// A windowed run at 10 frames per second hands the world its longest frames (0.1 s): every
// time scale the game uses still simulates all of its time.
TEST_P(FixedStepScaleTest, LongFramesKeepSimulatedTimeWhole) {
  TestWorld w;
  auto& counter = GameObject::Create("c").AddComponent<StepCounter>();
  Time::SetTimeScale(GetParam());
  for (int i = 0; i < 20; ++i) w.world().Step(0.1f);
  const int expected = static_cast<int>(std::lround(2.0f * GetParam() / 0.02f));
  EXPECT_EQ(counter.steps, expected);
  EXPECT_NEAR(Time::fixedTime(), Time::time(), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FixedStepScaleTest, ::testing::Values(0.5f, 1.0f, 1.6f, 2.0f),
                         [](const auto& info) {
                           return "scale" + std::to_string(static_cast<int>(info.param * 10));
                         });

TEST(FixedStepTest, AStallDropsWhatItCannotCatchUp) {
  TestWorld w;
  auto& counter = GameObject::Create("c").AddComponent<StepCounter>();
  w.world().Step(30.0f);  // a debugger break
  EXPECT_GT(counter.steps, 0);
  EXPECT_LE(counter.steps, 20);
  counter.steps = 0;
  w.world().Step(0.02f);  // the backlog is gone
  EXPECT_EQ(counter.steps, 1);
}

TEST(TimeDeathTest, TimeWithoutAWorldStopsWithAClearMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Time::deltaTime(), "called with no current world");
  EXPECT_DEATH(Time::SetTimeScale(1.0f), "called with no current world");
}

}  // namespace
}  // namespace engine::test
