// Which asks of the driving input a recording keeps and a replay lets through.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"
#include "vehicles/DriveListener.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {
namespace {

struct Heard {
  DriveAction action;
  float value;
  bool duringStep;
};

class Listener final : public DriveListener {
 public:
  std::vector<Heard> heard;
  void Driven(DriveAction action, float value, bool duringStep) override {
    heard.push_back({action, value, duringStep});
  }
};

// Runs `ask` once inside the next fixed step, as a trigger or the autopilot would.
class InStep final : public engine::Component {
 public:
  std::function<void()> ask;
  void FixedUpdate() override {
    if (ask) std::exchange(ask, nullptr)();
  }
};

class DriveGateTest : public ::testing::Test {
 protected:
  engine::test::TestWorld world;
  VehicleStandardInput& input =
      engine::GameObject::Create("VehicleInput").AddComponent<VehicleStandardInput>();
  Listener& listener = engine::GameObject::Create("Listener").AddComponent<Listener>();
  InStep& inStep = engine::GameObject::Create("InStep").AddComponent<InStep>();

  void SetUp() override { input.listener = &listener; }
  void InNextStep(std::function<void()> ask) {
    inStep.ask = std::move(ask);
    world.Frames(3);
  }
};

TEST_F(DriveGateTest, KeepsThePlayersAndTheDriversAsksNotTheGamesOwn) {
  input.SteerInput(-1.0f);                          // between steps: a control or a key
  InNextStep([this] { input.HandBrakeInput(1); });  // the game itself, mid-step
  InNextStep([this] {
    const VehicleStandardInput::DriverScope driving(input);  // the autopilot
    input.RaceInput(1);
  });
  ASSERT_EQ(listener.heard.size(), 2u);
  EXPECT_EQ(listener.heard[0].action, DriveAction::Steer);
  EXPECT_FALSE(listener.heard[0].duringStep);
  EXPECT_EQ(listener.heard[1].action, DriveAction::Throttle);
  EXPECT_TRUE(listener.heard[1].duringStep);
  // All three were taken.
  EXPECT_EQ(input.steer(), -1.0f);
  EXPECT_EQ(input.handbrake(), 1);
  EXPECT_EQ(input.race(), 1);
}

TEST_F(DriveGateTest, AnUnchangedValueIsNotAnAskButEveryBrakePressIs) {
  input.SteerInput(0.5f);
  input.SteerInput(0.5f);
  input.BrakeInput(1);
  input.BrakeInput(1);  // sets the drag anew: a replay must press it again
  ASSERT_EQ(listener.heard.size(), 3u);
  EXPECT_EQ(listener.heard[1].action, DriveAction::Brake);
  EXPECT_EQ(listener.heard[2].action, DriveAction::Brake);
}

TEST_F(DriveGateTest, WhileAReplayDrivesThePlayerIsIgnoredAndTheFeedIsTaken) {
  input.playerLocked = true;
  input.SteerInput(1.0f);
  input.IsNitrodown();
  EXPECT_EQ(input.steer(), 0.0f);
  EXPECT_FALSE(input.nitroHeld());
  InNextStep([this] { input.SteerInput(0.25f); });  // the replay's feed
  EXPECT_EQ(input.steer(), 0.25f);
  EXPECT_TRUE(listener.heard.empty());
}

}  // namespace
}  // namespace game
