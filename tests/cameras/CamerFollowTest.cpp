/*
 * Checks a chase camera against a car that the tests move by hand. The fixture builds the game
 * manager, the car and the camera; Move then places the car and runs one frame per step, so the
 * car's speed follows from the step length: at 60 frames per second, 0.5 m per frame is 30 m/s.
 * The manager's Follow flag decides whether the camera takes its heading from the car's facing or
 * from its travel. The landing test builds a world of its own, because it needs a body that really
 * falls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "cameras/CamerFollow.h"
#include "cameras/SpeedSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpeedLines.h"
#include "levelplay/GameManager.h"
#include "tests/support/TestWorld.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Heading in degrees. Compare it through DeltaAngle, since 359 and 0 are one degree apart but far
// apart as plain numbers.
float Yaw(const engine::Transform& t) {
  return t.eulerAngles().y;
}

class FollowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The target and the follow settings are assigned before the scope closes, ahead of the first
    // frame.
    engine::ConstructionScope scope;
    gm = &GameObject::Create("GameManager").AddComponent<GameManager>();
    car = &GameObject::Create("Car");
    camera = &GameObject::Create("Main Camera");
    camera->transform().SetPosition({0, 5, -10});
    follow = &camera->AddComponent<CamerFollow>();
    follow->target = car;
    follow->smoothFollowSettings.height = 2.0f;
    follow->smoothFollowSettings.distance = 6.0f;
  }

  /// Moves the car by `step` per frame with the given facing, for `frames` frames.
  void Move(const Vector3& step, float facing, int frames) {
    // Facing and step are independent, so the car can slide sideways. The position changes before
    // each frame, so the camera sees the new place in that same frame; a zero step means a car at
    // rest.
    car->transform().SetRotation(Quaternion::Euler(0, facing, 0));
    for (int i = 0; i < frames; ++i) {
      car->transform().SetPosition(car->transform().position() + step);
      world.Frames(1);
    }
  }

  // Build settings are static and outlive the fixture's world, so the developer switch that one
  // test turns on has to be reset here.
  void TearDown() override { engine::BuildSettings::Set("developer.enabled", false); }

  // The world is built before SetUp creates objects in it. The pointers below do not own what they
  // point to.
  engine::test::TestWorld world;
  GameManager* gm = nullptr;
  GameObject* car = nullptr;
  GameObject* camera = nullptr;
  CamerFollow* follow = nullptr;
};

TEST_F(FollowTest, HeadingFollowsTheFacingFirstAndTheTravelOnceFollowIsOn) {
  // Drifting: facing 90° (east) while sliding north, in the first 3 s of the level.
  ASSERT_FALSE(gm->Follow);
  // 150 frames are 2.5 s. The car travels towards 0° but faces 90°, so the camera's yaw tells
  // which of the two it follows.
  Move({0, 0, 0.5f}, 90.0f, 150);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(camera->transform()), 90.0f), 0.0f, 3.0f);
  gm->Follow = true;
  Move({0, 0, 0.5f}, 90.0f, 240);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(camera->transform()), 0.0f), 0.0f, 3.0f);
  // Behind the direction of travel, at the set distance and height.
  const Vector3 offset = camera->transform().position() - car->transform().position();
  EXPECT_NEAR(offset.z, -6.0f, 0.3f);
  EXPECT_NEAR(offset.y, 2.0f, 0.2f);
}

// The three steps are 6 m/s, 0.6 m/s and 18 m/s straight up. The last is fast but has no
// horizontal part, so the heading must come from horizontal speed alone and hold still below a
// threshold.
TEST_F(FollowTest, SlowOrVerticalMovementKeepsTheHeading) {
  gm->Follow = true;
  Move({0.1f, 0, 0.0f}, 0.0f, 60);  // 6 m/s east
  const float heading = follow->smoothTargetAngle();
  Move({0, 0, 0.01f}, 0.0f, 60);  // 0.6 m/s north: too slow to count
  EXPECT_FLOAT_EQ(follow->smoothTargetAngle(), heading);
  Move({0, 0.3f, 0}, 0.0f, 60);  // straight up
  EXPECT_FLOAT_EQ(follow->smoothTargetAngle(), heading);
}

TEST_F(FollowTest, DistanceTakesEffectAtOnceAndHeightIsApproached) {
  gm->Follow = false;
  // Five seconds at rest let the height settle at 2, so the jump to 4.25 starts from a known
  // value. One frame later the distance is already 9.5, while the height is still below 2.3.
  Move({0, 0, 0}, 0.0f, 300);
  follow->smoothFollowSettings.distance = 9.5f;
  follow->smoothFollowSettings.height = 4.25f;
  world.Frames(1);
  const Vector3 offset = camera->transform().position() - car->transform().position();
  EXPECT_NEAR(offset.z, -9.5f, 0.01f);
  EXPECT_LT(offset.y, 2.3f);  // still on its way up
  world.Seconds(3.0f);
  EXPECT_NEAR((camera->transform().position() - car->transform().position()).y, 4.25f, 0.05f);
}

TEST_F(FollowTest, TheButtonCyclesThreeDistinctChaseViewsAndLeavesOrbitOrFixed) {
  using Mode = CamerFollow::Mode;
  gm->Follow = false;
  std::vector<Vector3> offsets;
  for (int press = 0; press < CamerFollow::kViewCount; ++press) {
    // Each view gets three seconds to settle before its offset is recorded; the press that follows
    // selects the view for the next round.
    world.Seconds(3.0f);
    offsets.push_back(camera->transform().position() - car->transform().position());
    follow->CameraButtonClicked();
  }
  EXPECT_EQ(follow->view, 0) << "the third press comes back to the chase";
  for (std::size_t a = 0; a < offsets.size(); ++a) {
    for (std::size_t b = a + 1; b < offsets.size(); ++b) {
      EXPECT_GT((offsets[a] - offsets[b]).magnitude(), 1.5f) << "views " << a << " and " << b;
    }
    EXPECT_LT(offsets[a].z, 0.0f) << "every view is behind the car";
  }
  // Fixed and orbit are modes, not chase views, so the button returns to the chase at view 0. The
  // view is set to 2 first, so that the 0 has to come from the press.
  for (const Mode from : {Mode::Fixed, Mode::MouseOrbit}) {
    follow->mode = from;
    follow->view = 2;
    follow->CameraButtonClicked();
    EXPECT_EQ(follow->mode, Mode::SmoothFollow);
    EXPECT_EQ(follow->view, 0);
  }
}

TEST_F(FollowTest, ARespawnPutsTheCameraBehindTheCarInTheFirstFrame) {
  gm->Follow = true;
  // After 240 frames the car is at z = 120. The move to x = 200, z = 0 would point to about 121°
  // if it were taken as travel, so the expected 90° shows that the camera used the facing instead.
  Move({0, 0, 0.5f}, 0.0f, 240);  // chasing north
  // Put back 200 m away facing east, at rest: the chase must not swing round from the side.
  car->transform().SetPositionAndRotation({200, 0, 0}, Quaternion::Euler(0, 90, 0));
  world.Frames(1);
  const Vector3 offset = camera->transform().position() - car->transform().position();
  // Behind a car that faces east is the negative x side, so the 6 m distance appears in x and z is
  // near zero.
  EXPECT_NEAR(offset.x, -6.0f, 0.3f);
  EXPECT_NEAR(offset.z, 0.0f, 0.3f);
  EXPECT_NEAR(offset.y, 2.0f, 0.1f);
  world.Seconds(3.0f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(camera->transform()), 90.0f), 0.0f, 2.0f);
}

TEST_F(FollowTest, SpeedWidensTheDrawnViewPullsBackAndThickensTheSpeedLines) {
  auto& lens = camera->AddComponent<engine::Camera>();
  lens.SetFieldOfView(60.0f);
  auto& lines = camera->AddComponent<engine::SpeedLines>();
  gm->Follow = true;
  struct Case {
    float kmh;
    float minWiden, maxWiden;
    float minLines, maxLines;
  };
  std::vector<float> distances;
  for (const Case& c :
       {Case{30, 0, 0.01f, 0, 0}, Case{120, 5, 15, 0.05f, 0.4f}, Case{220, 23.9f, 24.1f, 1, 1}}) {
    SCOPED_TRACE(c.kmh);
    // Converts km/h to metres per frame: 120 / 3.6 is 33.3 m/s, or 0.556 m in one of 60 frames.
    // The three seconds let the camera settle after the sudden change from the previous case's
    // speed.
    Move({0, 0, c.kmh / 3.6f / 60.0f}, 0.0f, 180);
    distances.push_back(car->transform().position().z - camera->transform().position().z);
    EXPECT_NEAR(follow->speedKmh(), c.kmh, 1.0f);
    // The widening is measured from the lens's own 60°: close to none at 30 km/h, and 24° at 220
    // km/h, where the lines reach full strength.
    EXPECT_GE(follow->drawnFieldOfView() - 60.0f, c.minWiden);
    EXPECT_LE(follow->drawnFieldOfView() - 60.0f, c.maxWiden);
    EXPECT_GE(lines.strength, c.minLines);
    EXPECT_LE(lines.strength, c.maxLines);
    // What others (the nitro's easing) read back after the frame is their own value.
    EXPECT_FLOAT_EQ(lens.fieldOfView(), 60.0f);
  }
  // Switched off at the finish, the camera keeps the picture it last drew.
  const float drawn = follow->drawnFieldOfView();
  follow->SetEnabled(false);
  world.Frames(2);
  EXPECT_FLOAT_EQ(lens.fieldOfView(), drawn);
  EXPECT_NEAR(distances[0], 6.0f, 0.05f);
  EXPECT_NEAR(distances[1], 6.0f, 0.05f) << "the pull-back starts above 120 km/h";
  EXPECT_GT(distances[2], 6.6f);
}

TEST_F(FollowTest, SpeedingUpStretchesTheDistanceAndBrakingClosesIt) {
  gm->Follow = true;
  // Horizontal distance only, so a height that is still settling does not count.
  auto distance = [&] {
    Vector3 d = camera->transform().position() - car->transform().position();
    d.y = 0.0f;
    return d.magnitude();
  };
  // The speed grows by 0.005 over 120 frames to 0.6 m per frame, then falls by 0.009 over 60
  // frames to 0.06, about 13 km/h. The car therefore still moves forward when the steady phase
  // begins.
  float speed = 0.0f;                                                    // metres per frame
  for (int i = 0; i < 120; ++i) Move({0, 0, speed += 0.005f}, 0.0f, 1);  // 0 to 130 km/h in 2 s
  EXPECT_GT(distance(), 6.8f);
  for (int i = 0; i < 60; ++i) Move({0, 0, speed -= 0.009f}, 0.0f, 1);  // hard braking
  EXPECT_LT(distance(), 5.4f);
  Move({0, 0, speed}, 0.0f, 180);  // steady again
  EXPECT_NEAR(distance(), 6.0f, 0.1f);
}

TEST_F(FollowTest, EngineAndWindRiseWithSpeedAndFallSilentWhenTheChaseStops) {
  auto& sound = camera->AddComponent<SpeedSound>();
  gm->Follow = true;
  struct Heard {
    float enginePitch, engineVolume, windVolume;
  };
  // Holds a speed for two seconds before reading the sources, so the values compared are settled
  // ones and not those of the change.
  auto at = [&](float kmh) {
    Move({0, 0, kmh / 3.6f / 60.0f}, 0.0f, 120);
    return Heard{sound.engineSource()->pitch(), sound.engineSource()->volume(),
                 sound.windSource()->volume()};
  };
  const Heard slow = at(40.0f);
  const Heard fast = at(200.0f);
  EXPECT_TRUE(sound.engineSource()->isPlaying() && sound.windSource()->isPlaying());
  EXPECT_GT(fast.enginePitch, slow.enginePitch + 0.8f);
  EXPECT_GT(slow.engineVolume, 0.0f);
  EXPECT_LT(slow.windVolume, 0.05f);
  EXPECT_GT(fast.windVolume, 0.5f);
  follow->SetEnabled(false);  // the finish line stops the chase
  world.Seconds(1.0f);
  // The comparison with zero is exact: the fade has to reach silence within the second, not merely
  // come close to it.
  EXPECT_EQ(sound.engineSource()->volume(), 0.0f);
  EXPECT_EQ(sound.windSource()->volume(), 0.0f);
}

TEST_F(FollowTest, TheModeKeyIsADeveloperKey) {
  auto& keys = world.world().Get<engine::InputSystem>();
  keys.KeyDown(engine::KeyCode::C);
  world.Frames(1);
  EXPECT_EQ(follow->mode, CamerFollow::Mode::SmoothFollow);
  // The key is released for a frame so that the second KeyDown counts as a new press. The setting
  // changes while the world is running, so it must be read at the time of the press.
  keys.KeyUp(engine::KeyCode::C);
  world.Frames(1);
  engine::BuildSettings::Set("developer.enabled", true);
  keys.KeyDown(engine::KeyCode::C);
  world.Frames(1);
  EXPECT_EQ(follow->mode, CamerFollow::Mode::MouseOrbit);
}

TEST_F(FollowTest, FixedModeAndNoTargetLeaveTheCameraAlone) {
  for (const bool noTarget : {false, true}) {
    SCOPED_TRACE(noTarget);
    follow->mode = noTarget ? CamerFollow::Mode::SmoothFollow : CamerFollow::Mode::Fixed;
    if (noTarget) follow->target = nullptr;
    // The pose matches no chase position, and the car then drives 15 m away. The position is
    // compared exactly, so even a small correction by the camera would fail.
    camera->transform().SetPositionAndRotation({3, 4, 5}, Quaternion::Euler(10, 20, 0));
    Move({0, 0, 0.5f}, 0.0f, 30);
    EXPECT_EQ(camera->transform().position(), Vector3(3, 4, 5));
  }
  // The target is still null from the second pass, so this covers orbit without a target as well.
  follow->mode = CamerFollow::Mode::MouseOrbit;
  world.Frames(10);
  EXPECT_EQ(camera->transform().position(), Vector3(3, 4, 5));
}

TEST_F(FollowTest, OrbitStaysWithinItsLimits) {
  follow->mode = CamerFollow::Mode::MouseOrbit;
  auto& input = world.world().Get<engine::InputSystem>();
  // Sixty frames of strong input in one direction push well past the limits; the second loop then
  // does the same the other way.
  for (int i = 0; i < 60; ++i) {
    input.Scroll({0, -20});       // far out
    input.MouseDelta({0, -200});  // pitch up
    world.Frames(1);
  }
  EXPECT_FLOAT_EQ(follow->orbitSettings.distance, 50.0f);
  const float pitch = camera->transform().eulerAngles().x;
  // Angles above 180 stand for negative pitch: 340 becomes -20. The limits of 80 and -20 each get
  // half a degree of tolerance.
  EXPECT_LE(pitch > 180.0f ? pitch - 360.0f : pitch, 80.5f);
  for (int i = 0; i < 60; ++i) {
    input.Scroll({0, 20});
    input.MouseDelta({0, 200});
    world.Frames(1);
  }
  EXPECT_FLOAT_EQ(follow->orbitSettings.distance, 5.0f);
  // Three seconds without input check that the pitch does not carry on past its lower limit once
  // the mouse stops.
  world.Seconds(3.0f);
  const float low = camera->transform().eulerAngles().x;
  EXPECT_GE(low > 180.0f ? low - 360.0f : low, -20.5f);
}

TEST(LandingShakeTest, AHardLandingShakesTheCameraBriefly) {
  engine::test::TestWorld world;
  CamerFollow* chase = nullptr;
  {
    engine::ConstructionScope scope;
    GameObject& ground = GameObject::Create("Ground");
    // The ground is 1 m thick and centred at -0.5, so its top lies at 0. The box's underside
    // starts at 11.5 m, and with gravity near 9.8 m/s² it lands after about 1.5 s, within the 120
    // frames allowed below.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
    GameObject& box = GameObject::Create("Car");
    box.transform().SetPosition({0, 12, 0});
    box.AddComponent<engine::BoxCollider>().SetSize({2, 1, 4});
    box.AddComponent<engine::Rigidbody>().SetMass(1000);
    chase = &GameObject::Create("Camera").AddComponent<CamerFollow>();
    chase->target = &box;
  }
  bool shook = false;
  // Stops at the first shaking frame, so the one second that follows is counted from the landing
  // and not from the end of a fixed wait.
  for (int i = 0; i < 120 && !shook; ++i) {
    world.Frames(1);
    shook = chase->shaking();
  }
  EXPECT_TRUE(shook);
  world.Seconds(1.0f);
  EXPECT_FALSE(chase->shaking());
}

}  // namespace
}  // namespace game::test
