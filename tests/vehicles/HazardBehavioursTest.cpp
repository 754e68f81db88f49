// The small track and vehicle props: the police light bar and its siren, fans and rotators,
// and the parachute that a trigger deploys.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/DeveloperMode.h"
#include "common/GlobalConstant.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"
#include "vehicles/FanRotation.h"
#include "vehicles/FlareInjection.h"
#include "vehicles/HazardSounds.h"
#include "vehicles/ParachuteController.h"
#include "vehicles/Parachute_point.h"
#include "vehicles/PoliceLights1.h"
#include "vehicles/Rotator.h"
#include "vehicles/carrotate.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// A light bar with a siren and two lamps of each colour, ready to run but not yet stepped, so a
// test decides when the first frame happens.
class PoliceLightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ConstructionScope scope;  // the fields are set before the bar wakes
    GameObject& bar = GameObject::Create("LightBar");
    siren = &bar.AddComponent<engine::AudioSource>();
    // Two lamps per colour let the tests notice a bar that drives just the first entry of its
    // list.
    for (int i = 0; i < 2; ++i) {
      red.push_back(&GameObject::Create("Red"));
      blue.push_back(&GameObject::Create("Blue"));
    }
    lights = &bar.AddComponent<PoliceLights1>();
    lights->policeAudioSource = siren;
    lights->policeAudioClips = SirenClips();
    for (GameObject* r : red) lights->RedLights.emplace_back(r);
    for (GameObject* b : blue) lights->BlueLights.emplace_back(b);
  }

  // True when both lamps are lit; one dark lamp is enough to make it false.
  bool RedOn() const { return red[0]->activeSelf() && red[1]->activeSelf(); }
  bool BlueOn() const { return blue[0]->activeSelf() && blue[1]->activeSelf(); }

  engine::test::TestWorld world;
  engine::AudioSource* siren = nullptr;
  PoliceLights1* lights = nullptr;
  std::vector<GameObject*> red, blue;
};

TEST_F(PoliceLightsTest, TheBarFlashesRedTwiceThenBlueTwiceAndRepeatsEveryTwelveSteps) {
  // At 20 steps a second and 60 frames a second each step lasts three frames.
  struct Step {
    int step;
    bool red;
    bool blue;
  };
  // The jump from 9 to 12 and back to 1 covers the dark tail of the cycle and the wrap to its
  // start.
  const Step pattern[] = {{1, true, false},   {2, false, false}, {3, true, false},
                          {4, false, false},  {5, false, true},  {6, false, false},
                          {7, false, true},   {8, false, false}, {9, false, false},
                          {12, false, false}, {1, true, false}};
  // The first frame starts the bar: the siren plays and the counter stands at 1, which is why
  // shown begins at 1.
  world.Frames(1);
  EXPECT_TRUE(siren->isPlaying());
  int frames = 1;
  int shown = 1;
  for (const Step& s : pattern) {
    // Steps to advance, with 12 added when the counter wraps. From 9 to 12 is 3 steps or 9 frames;
    // from 12 to 1 is 1 + 12 - 12 = 1 step or 3 frames. The first entry asks for 0 frames.
    const int wanted = (s.step < shown ? s.step + 12 : s.step) - shown;
    world.Frames(wanted * 3);
    frames += wanted * 3;
    shown = s.step;
    EXPECT_EQ(lights->lightNum(), s.step) << "after " << frames << " frames";
    EXPECT_EQ(RedOn(), s.red) << "step " << s.step;
    EXPECT_EQ(BlueOn(), s.blue) << "step " << s.step;
  }
}

TEST_F(PoliceLightsTest, SwitchedOffTheLampsGoDarkAndTheSirenIsMutedUntilSwitchedOn) {
  world.Frames(2);
  lights->activeLight = false;
  world.Frames(2);
  EXPECT_FALSE(RedOn() || BlueOn());
  // The siren is muted, and unmuting it must leave it playing, so a switch-off that stopped the
  // source for good would fail the last check.
  EXPECT_TRUE(siren->mute());
  lights->activeLight = true;
  world.Frames(2);
  EXPECT_FALSE(siren->mute());
  EXPECT_TRUE(siren->isPlaying());
}

// One row for each direction: the settings given to the fan and the axis and rate they should
// produce.
struct FanCase {
  const char* name;
  DirectionType direction;
  float speed;
  Vector3 axis;            // local axis it turns about
  float degreesPerSecond;  // after the start delay
};

class FanTest : public ::testing::TestWithParam<FanCase> {};

TEST_P(FanTest, TurnsAboutItsAxisAfterTheStartDelay) {
  const FanCase c = GetParam();
  engine::test::TestWorld world;
  GameObject& fan = GameObject::Create("Fan");
  auto& spin = fan.AddComponent<FanRotation>();
  spin.directionType = c.direction;
  spin.speed = c.speed;
  // 10 frames are about 0.167 s, still short of the delay; after 10 more, at about 0.333 s, the
  // fan must be turning.
  world.Frames(10);  // within the 0.2 s delay
  EXPECT_EQ(fan.transform().rotation(), engine::Quaternion::identity());
  world.Frames(10);
  const engine::Quaternion before = fan.transform().rotation();
  world.Frames(3);
  // Undoing the earlier rotation leaves just the turn of the last three frames, expressed in the
  // fan's own axes.
  const engine::Quaternion turn = engine::Quaternion::Inverse(before) * fan.transform().rotation();
  float angle = 0;
  Vector3 axis;
  turn.ToAngleAxis(angle, axis);
  // Three frames at 360° a second make 18°, and at 90° a second 4.5°, small enough that the angle
  // cannot wrap.
  EXPECT_NEAR(angle, c.degreesPerSecond * 3.0f / 60.0f, 0.05f);
  // A dot product of 1 means the same direction, so a fan turning the wrong way round its axis
  // would give -1 and fail.
  EXPECT_NEAR(Vector3::Dot(axis, c.axis), 1.0f, 1e-3f);
}

// Speeds 0.25 and 0.5 give 90° and 180° a second, or 360° per unit, yet speed 5 is expected to
// give 360° and not 1800°: the rate has a ceiling.
INSTANTIATE_TEST_SUITE_P(
    Directions, FanTest,
    ::testing::Values(FanCase{"Forward", DirectionType::Forward, 5, Vector3::forward(), 360},
                      FanCase{"Right", DirectionType::Right, 0.5f, Vector3::right(), 180},
                      FanCase{"Left", DirectionType::Left, 0.25f, Vector3::left(), 90},
                      FanCase{"Top", DirectionType::Top, 0.5f, Vector3::up(), 180},
                      FanCase{"Down", DirectionType::Down, 0.5f, Vector3::down(), 180}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rotators, TheCurveRotatorTurnsUprightAndTheTurntableTwoDegreesAFrame) {
  engine::test::TestWorld world;
  GameObject& sign = GameObject::Create("Sign");
  sign.transform().SetEulerAngles({10, 0, 5});
  auto& rotator = sign.AddComponent<Rotator>();
  // A curve that stays at 1 takes time out of the sum: 1 x speed 3 is 3° a frame, so 10 frames
  // give 30°. The starting 10° pitch must be gone by then.
  rotator.curve = engine::AnimationCurve{{0.0f, 1.0f}, {10.0f, 1.0f}};
  rotator.speed = 3.0f;
  GameObject& table = GameObject::Create("Turntable");
  table.AddComponent<carrotate>();
  world.Frames(10);
  EXPECT_NEAR(sign.transform().eulerAngles().y, 30.0f, 0.01f);
  EXPECT_NEAR(sign.transform().eulerAngles().x, 0.0f, 0.01f);
  EXPECT_NEAR(table.transform().eulerAngles().y, 20.0f, 0.01f);
}

// A flat ground with its top at y = 0, a car tagged "Player" waiting outside, and a trigger volume
// that hands the car its parachute.
class ParachuteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
    car = &GameObject::Create("Car");
    car->SetTag("Player");
    car->transform().SetPosition({0, 0, -10});
    auto& shape = car->AddComponent<engine::BoxCollider>();
    shape.SetSize({2, 1, 4});
    shape.SetCenter({0, 1.0f, 0});
    // A kinematic body stays where the test puts it, so the car moves through SetPosition and not
    // through gravity or contact.
    car->AddComponent<engine::Rigidbody>().SetKinematic(true);
    GameObject& point = GameObject::Create("ParachutePoint");
    auto& volume = point.AddComponent<engine::BoxCollider>();
    // The volume is 2 deep and the car 4 long, so a car at z = -10 reaches from -12 to -8 and
    // starts well clear of it.
    volume.SetSize({10, 6, 2});
    volume.SetIsTrigger(true);
    deploy = &point.AddComponent<Parachute_point>();
    world.Frames(1);
  }

  // Reads the open state from the parachute's animator. The parachute must exist already, since
  // the pointer is not checked here; the tests assert that first.
  bool Open() const {
    auto* chute = deploy->parachute()->GetComponent<ParachuteController>();
    return chute->parachuteAnim->GetBool("OnP");
  }

  engine::test::TestWorld world;
  GameObject* car = nullptr;
  Parachute_point* deploy = nullptr;
};

TEST_F(ParachuteTest, AWonVehicleDrivingInOpensItsParachuteNearTheGroundAndPacksItAway) {
  // Set before the car enters, because the win decides whether the parachute opens.
  GlobalConstant::isGameSuccess = true;
  car->transform().SetPosition({0, 0, 0});
  world.Frames(3);
  ASSERT_NE(deploy->parachute(), nullptr);
  EXPECT_TRUE(deploy->parachute()->activeSelf());
  EXPECT_TRUE(deploy->parachute()->transform().IsChildOf(car->transform()));
  EXPECT_TRUE(Open());
  // High above the ground it closes, won or not.
  car->transform().SetPosition({0, 10, 30});
  // The ground reaches 50 units each way, so at z = 30 it is still below the car: height is what
  // closes the parachute.
  world.Frames(2);
  EXPECT_FALSE(Open());
  // Closing and hiding are separate: the object stays for a while after the animator flag drops
  // and is inactive within 5 s.
  world.Seconds(5.0f);
  EXPECT_FALSE(deploy->parachute()->activeSelf());
}

TEST_F(ParachuteTest, BeforeTheWinItStaysShutOnTheGround) {
  // The win flag is left untouched, so this test relies on it being false in a new world. The
  // parachute is still created, but stays shut.
  car->transform().SetPosition({0, 0, 0});
  world.Frames(3);
  ASSERT_NE(deploy->parachute(), nullptr);
  EXPECT_FALSE(Open());
}

TEST(ScreenshotKey, F12TakesAScreenshotOnlyInDeveloperMode) {
  for (const bool developer : {false, true}) {
    engine::test::TestWorld world;
    // The setting is in place before the component is added, so it also holds for anything read at
    // start-up.
    engine::BuildSettings::Set(kDeveloperSetting, developer);
    GameObject::Create("Main Camera").AddComponent<FlareInjection>();
    world.Frames(1);
    auto& keys = world.world().Get<engine::InputSystem>();
    keys.KeyDown(engine::KeyCode::F12);
    world.Frames(1);
    keys.KeyUp(engine::KeyCode::F12);
    world.Frames(1);
    // The log is the evidence: one line in developer mode, none otherwise, counted after the key
    // has gone down and up again so that a repeat would show.
    EXPECT_EQ(world.log().CountContaining("Screenshot: "), developer ? 1 : 0);
    // Put back by hand so that developer mode does not leak into later tests.
    engine::BuildSettings::Set(kDeveloperSetting, false);
  }
}

}  // namespace
}  // namespace game::test
