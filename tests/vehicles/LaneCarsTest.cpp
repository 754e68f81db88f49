// Lane vehicles on the geared car: the computer car lapping a lane circuit, its turn assist,
// spin-out and recovery, and the backdrop car's leapfrogging road.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/kits/GearedCar.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "levelplay/LaneCircuit.h"
#include "tests/support/TestWorld.h"
#include "vehicles/LaneCars.h"
#include "vehicles/M_VehicleControllerAI.h"
#include "vehicles/M_VehicleControllerSplash.h"
#include "vehicles/TurnAngleTrigger.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Creates a tagged box collider, solid unless trigger is set. The position is the box's centre, so
// its top lies half its height above.
GameObject& Box(const char* name, const char* tag, const Vector3& centre, const Vector3& size,
                bool trigger = false) {
  GameObject& box = GameObject::Create(name);
  box.SetTag(tag);
  box.transform().SetPosition(centre);
  auto& collider = box.AddComponent<engine::BoxCollider>();
  collider.SetSize(size);
  collider.SetIsTrigger(trigger);
  return box;
}

class LaneCircuitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The grass top is at -0.6 + 0.5 = -0.1, just below the circuit laid at height 0, so the road
    // is not buried in it.
    Box("Ground", "Grass", {50, -0.6f, 80}, {1500, 1, 1500});
    circuit = BuildLaneCircuit({}, Vector3::zero());
  }
  engine::test::TestWorld world;
  LaneCircuit circuit;
};

TEST_F(LaneCircuitTest, AComputerCarDrivesTenLapsAndIsNeverSlowForLongWithoutPuttingItselfBack) {
  LaneCar car = BuildLaneCar(0, LaneDriver::Computer, circuit.grid[0], 0.0f);
  int passes = 0;
  GameObject* expected = nullptr;
  float slowFor = 0.0f;
  float longestSlow = 0.0f;
  int respawns = 0;
  // The cap is 36000 frames, or 600 simulated seconds, so a stuck car ends in a failed check and
  // not in an endless loop.
  for (int frame = 0; frame < 60 * 600 && passes < 11; ++frame) {
    world.Frames(1);
    // The next trigger changes when the car passes one, so a pass counts once however long the car
    // stays there. Waiting for checkpoint 1 means checkpoint 0 has just been passed.
    if (car.ai->nextLapTrigger() != expected) {
      expected = car.ai->nextLapTrigger();
      if (expected == circuit.checkpoints[1]) ++passes;
    }
    // A slow spell ends when the car is fast again or when it has put itself back.
    slowFor = car.car->speed() < 5.0f && car.ai->respawns() == respawns ? slowFor + 1 / 60.0f : 0;
    // Updated after the comparison above, so the frame in which the car puts itself back resets
    // the slow spell to 0.
    respawns = car.ai->respawns();
    longestSlow = std::max(longestSlow, slowFor);
  }
  // The first pass of the first checkpoint starts the count.
  EXPECT_EQ(passes - 1, 10);
  // The car puts itself back after three slow seconds; 0.05 s more leaves room for three frames.
  EXPECT_LE(longestSlow, 3.05f);
}

TEST_F(LaneCircuitTest, EveryTurnVolumeTurnsRightToTheNextHeading) {
  const auto turns = GameObject::FindObjectsOfType<TurnAngleTrigger>();
  ASSERT_EQ(turns.size(), 4u);
  float targets = 0;
  for (const TurnAngleTrigger* turn : turns) {
    EXPECT_FALSE(turn->isLeft);
    EXPECT_GT(turn->steerAmount, 0.0f);
    // Adding the targets checks the headings without depending on the order in which the volumes
    // are found.
    targets += turn->targetAngle;
  }
  EXPECT_FLOAT_EQ(targets, 0 + 90 + 180 + 270);
}

/// A computer car floating without gravity, held at a speed, to watch its controller.
class LaneAiTest : public ::testing::Test {
 protected:
  // BuildLaneCar takes just the yaw, so pitch and roll are applied afterwards. The default limit
  // of 200 is the divisor the assist test expects.
  void Build(const Vector3& at, const Vector3& euler = Vector3::zero(), float limit = 200.0f) {
    built = BuildLaneCar(0, LaneDriver::Computer, at, euler.y);
    built.root->transform().SetRotation(Quaternion::Euler(euler));
    built.car->settings.limitForwardSpeed = limit;
    body = built.root->GetComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
  }
  /// Runs frames holding the car's speed (km/h) along its heading.
  void Hold(float kmh, int frames) {
    for (int i = 0; i < frames; ++i) {
      // Set again before each frame, because physics and the controller would otherwise change it.
      // Dividing by 3.6 turns km/h into m/s: 60 becomes about 16.7.
      body->SetVelocity(built.root->transform().forward() * (kmh / 3.6f));
      body->SetAngularVelocity(Vector3::zero());
      world.Frames(1);
    }
  }
  engine::test::TestWorld world;
  LaneCar built;
  engine::Rigidbody* body = nullptr;
};

// A trigger reaching from -10 to 10 in height and 100 to each side, so a car built near the origin
// is inside it from the start. The scope lets the fields be set before the component wakes.
GameObject& TurnVolume(float target, float steerAmount = 1.0f) {
  engine::ConstructionScope scope;
  GameObject& volume = Box("Turn", "Untagged", {0, 0, 0}, {200, 20, 200}, true);
  auto& turn = volume.AddComponent<TurnAngleTrigger>();
  turn.targetAngle = target;
  turn.steerAmount = steerAmount;
  return volume;
}

// A held speed and the assist factor expected in its band.
struct AssistCase {
  float kmh;
  float factor;
};

class AssistTest : public LaneAiTest, public ::testing::WithParamInterface<AssistCase> {};

TEST_P(AssistTest, TheTurnAssistGrowsWithTheSpeedBand) {
  const AssistCase c = GetParam();
  TurnVolume(90.0f);
  Build({0, 5, 0});
  Hold(c.kmh, 3);
  // The expected assist is speed / limit x factor: 60 / 200 x 0.5 = 0.15, 100 / 200 x 0.6 = 0.3
  // and 150 / 200 x 1 = 0.75. The measured speed is used, and the next line checks that it was
  // really held.
  EXPECT_NEAR(built.ai->steerInputAI(), built.car->speed() / 200.0f * c.factor, 0.02f);
  EXPECT_NEAR(built.car->speed(), c.kmh, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Bands, AssistTest,
                         ::testing::Values(AssistCase{60, 0.5f}, AssistCase{100, 0.6f},
                                           AssistCase{150, 1.0f}),
                         [](const auto& info) {
                           // GoogleTest names may not contain a decimal point, so the speed is cut
                           // to a whole number.
                           return std::to_string(static_cast<int>(info.param.kmh)) + "kmh";
                         });

TEST_F(LaneAiTest, OnTheInnerGrassTheAssistStopsAndTheCarSteersFullyLeft) {
  TurnVolume(90.0f);
  // The slab's top is at 4.1, just under the car built at 4.8, while the turn volume still
  // surrounds both.
  Box("grassLower", "Grass", {0, 4.0f, 0}, {50, 0.2f, 50});
  Build({0, 4.8f, 0});
  Hold(60, 3);
  EXPECT_TRUE(built.ai->isOnGrass());
  // The assist value and the steering handed to the car are separate: the first drops to 0 while
  // the second goes to full left.
  EXPECT_FLOAT_EQ(built.ai->steerInputAI(), 0.0f);
  EXPECT_FLOAT_EQ(built.car->steerInput, -1.0f);
}

TEST_F(LaneAiTest, AHeadingPastTheTargetIsSetBackExactlyKeepingPitchAndRoll) {
  TurnVolume(90.0f);
  // The yaw of 97° is 7° past the target of 90°; pitch 4 and roll 3 must survive the correction.
  Build({0, 5, 0}, {4, 97, 3});
  body->SetKinematic(true);  // nothing but the controller turns it
  world.Frames(2);
  const Vector3 euler = built.root->transform().eulerAngles();
  EXPECT_NEAR(euler.y, 90.0f, 1e-3f);
  EXPECT_NEAR(euler.x, 4.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 3.0f, 1e-3f);
  EXPECT_FLOAT_EQ(built.ai->steerInputAI(), 0.0f);
}

// A hurdle tag and an approach speed, with whether the hit should spin the car.
struct HurdleCase {
  const char* tag;
  float kmh;
  bool spins;
};

class HurdleTest : public LaneAiTest, public ::testing::WithParamInterface<HurdleCase> {};

TEST_P(HurdleTest, OnlyAHitAboveFiftySpinsTheCarOnceTowardsThePointBesideIt) {
  const HurdleCase c = GetParam();
  Box("Hurdle", c.tag, {0, 5, 4.0f}, {6, 2, 0.4f});
  Build({0, 5, 0});
  // The spin shows in the first child's local yaw, so it can be followed apart from the root's
  // slide.
  GameObject& spun = built.root->transform().GetChild(0)->gameObject();
  bool spinning = false;
  Vector3 start;
  Quaternion heading;
  float yaw = 0;
  float turned = 0;
  // The pose is saved before each frame, so after the loop it is the one just before the hit. Even
  // at 45 km/h, 30 frames cover 6.25 units, enough to reach the hurdle 4 ahead.
  for (int i = 0; i < 30 && !spinning; ++i) {
    start = built.root->transform().position();
    heading = built.root->transform().rotation();
    yaw = spun.transform().localEulerAngles().y;
    Hold(c.kmh, 1);
    spinning = built.ai->spinning();
  }
  ASSERT_EQ(spinning, c.spins);
  // For the slow case the absence of a spin is the whole result; there is no slide to follow.
  if (!c.spins) return;
  // The slide target is beside and ahead: 10 to the right for a left hurdle, left otherwise.
  const Vector3 target = built.ai->hitMovePos->transform().position();
  // Turned back by the car's heading, the offset reads as sideways in x and ahead in z.
  const Vector3 local = Quaternion::Inverse(heading) * (target - start);
  EXPECT_NEAR(local.x, c.tag == std::string("LeftHurdle") ? 10.0f : -10.0f, 0.1f);
  EXPECT_NEAR(local.z, 10.0f, 0.1f);
  Vector3 last = start;
  for (int frame = 0; frame < 32; ++frame) {
    const Vector3 now = built.root->transform().position();
    // The slide may cover at most 0.7 a frame. A target 10 across and 10 ahead is about 14.14
    // away, some 21 frames, so the 32 frames here are enough.
    EXPECT_LE(Vector3::Distance(now, last), 0.7f + 1e-3f);
    last = now;
    const float now_yaw = spun.transform().localEulerAngles().y;
    // A full turn ends at the yaw it began with, so the small changes are added up. DeltaAngle
    // takes the short way round: from 350° to 10° counts as 20°.
    turned += std::fabs(engine::Mathf::DeltaAngle(yaw, now_yaw));
    yaw = now_yaw;
    world.Frames(1);
  }
  EXPECT_NEAR(turned, 360.0f, 0.5f) << "one full turn";
  EXPECT_NEAR(Vector3::Distance(last, target), 0.0f, 0.01f) << "it reached the point";
  EXPECT_FALSE(built.ai->spinning());
  EXPECT_FALSE(body->isKinematic());
}

INSTANTIATE_TEST_SUITE_P(Hits, HurdleTest,
                         ::testing::Values(HurdleCase{"LeftHurdle", 45, false},
                                           HurdleCase{"LeftHurdle", 80, true},
                                           HurdleCase{"RightHurdle", 80, true}),
                         [](const auto& info) {
                           return std::string(info.param.tag) +
                                  std::to_string(static_cast<int>(info.param.kmh));
                         });

TEST(LaneAiRecovery, SlowSpellsAddUpToThreeSecondsBeforeTheCarPutsItselfBack) {
  engine::test::TestWorld world;
  Box("Ground", "Road", {0, -0.5f, 0}, {100, 1, 400});
  GameObject& wall = Box("Wall", "Untagged", {0, 1, 3.6f}, {10, 3, 1});
  LaneCar car = BuildLaneCar(0, LaneDriver::Computer, {0, 0.8f, 0}, 0.0f);
  // The wall's near face is at z = 3.1, so the car is blocked almost at once and nearly the whole
  // 2 s counts as slow.
  world.Seconds(2.0f);
  EXPECT_GT(car.ai->speedTimer(), 1.5f);
  EXPECT_LE(car.ai->speedTimer(), 2.0f);
  EXPECT_EQ(car.ai->respawns(), 0);
  wall.SetActive(false);
  world.Seconds(3.0f);  // fast for a while: the timer keeps its count
  EXPECT_EQ(car.ai->respawns(), 0);
  const float counted = car.ai->speedTimer();
  EXPECT_GT(counted, 1.5f);
  // The wall returns 3.2 ahead of wherever the car has got to, blocking it again at once.
  const Vector3 ahead = car.root->transform().position() + Vector3{0, 0, 3.2f};
  wall.transform().SetPosition(ahead);
  wall.SetActive(true);
  // With 1.8 s already counted this waits 2.2 s. The wait stays below 2.5 s, so a timer that had
  // restarted from 0 could not reach three seconds here.
  world.Seconds(3.0f - counted + 1.0f);
  EXPECT_EQ(car.ai->respawns(), 1);
  // The car has been driving for seconds, so being within 5 units of its first position shows that
  // it was put back.
  EXPECT_LT(Vector3::Distance(car.root->transform().position(), {0, 0.8f, 0}), 5.0f);
}

TEST(BackdropRoad, TheFirstTwoTriggersMoveTheSamePieceThenThePiecesAlternate) {
  engine::test::TestWorld world;
  GameObject& path1 = GameObject::Create("Path1");
  GameObject& path2 = GameObject::Create("Path2");
  for (GameObject* piece : {&path1, &path2}) piece->transform().SetEulerAngles({0, 180, 0});
  // The marker lies far below the car, so the road moves through the direct calls further down and
  // not through a real contact.
  GameObject& marker = Box("trigger", "Untagged", {0, -100, 0}, {1, 1, 1}, true);
  LaneCar car;
  {
    engine::ConstructionScope scope;  // the pieces are set before the car's first frame
    car = BuildLaneCar(0, LaneDriver::Backdrop, {0, 50, 0}, 0.0f);
    car.backdrop->path1 = &path1;
    car.backdrop->path2 = &path2;
  }
  world.Frames(1);
  auto& collider = *marker.GetComponent<engine::Collider>();
  const char* moved[5];
  for (int i = 0; i < 5; ++i) {
    const float z1 = path1.transform().position().z;
    car.backdrop->OnTriggerEnter(collider);
    car.backdrop->OnTriggerEnter(collider);  // a second touch before the re-arm does nothing
    // Only path1 is watched: if its z is unchanged after the two touches, the move is put down to
    // path2.
    moved[i] = path1.transform().position().z != z1 ? "path1" : "path2";
    // Long enough for the trigger to re-arm, so the next round's first touch counts again.
    world.Seconds(2.1f);
  }
  EXPECT_STREQ(moved[0], "path2");
  EXPECT_STREQ(moved[1], "path2");
  EXPECT_STREQ(moved[2], "path1");
  EXPECT_STREQ(moved[3], "path2");
  EXPECT_STREQ(moved[4], "path1");
  // path2 moved in rounds 0, 1 and 3, three leaps in all; had a second touch counted, the distance
  // would not match.
  EXPECT_NEAR(path2.transform().position().z, 3 * M_VehicleControllerSplash::kLeap, 1e-2f);
}

}  // namespace
}  // namespace game::test
