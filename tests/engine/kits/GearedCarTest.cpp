/*
 * Drives a geared car along a flat road and checks its gears, touch throttle, shift boost and
 * scripted spin; GearBox is also stepped alone, with speeds given directly. The fixture builds the
 * car and lets it settle, after which tests set its inputs and run the world. A test lays the road
 * before it creates the car, because the car needs ground during that settling second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/kits/GearBox.h"
#include "engine/kits/GearedCar.h"
#include "engine/kits/VehicleBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/kits/KitsWorld.h"

namespace engine::test {
namespace {

class GearedCarTest : public ::testing::Test {
 protected:
  GearedCar& Car(GearedCarSettings settings = {}, const Vector3& at = {0, 1, 0}) {
    GearedCar& car = CreateGearedCar("Lane car", settings, at);
    // The car starts above the road, so it needs this second to drop and come to rest before
    // anything is measured.
    world_.Seconds(1.0f);
    return car;
  }

  TestWorld world_;
};

TEST_F(GearedCarTest, GearsShiftUpWithSpeedAndTheLimitHolds) {
  MakeRoad(1500.0f);
  GearedCarSettings settings;
  settings.limitForwardSpeed = 120.0f;
  settings.gears = 5;
  GearedCar& car = Car(settings);
  EXPECT_EQ(car.currentGear(), 0);  // standing, no throttle
  car.throttleInput = 1.0f;
  std::vector<int> gears;
  float fastest = 0.0f;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    world_.Frames(1);
    // Notes a gear only when it changes, so the list is the full shift history and a drop back to
    // a lower gear would show up as an extra entry.
    if (gears.empty() || gears.back() != car.currentGear()) gears.push_back(car.currentGear());
    fastest = std::max(fastest, car.speed());
    ASSERT_GE(car.engineRpm(), 900.0f);
    ASSERT_LE(car.engineRpm(), 7000.0f);
  }
  // Neutral until the first fixed step has read the throttle.
  EXPECT_THAT(gears, ::testing::ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_LE(fastest, 120.0f);
  EXPECT_GT(car.speed(), 115.0f);
}

TEST(GearBoxTest, PicksGearsBySpeedWithHysteresis) {
  GearBox box;  // 5 gears; with a 100 km/h limit each covers 20 km/h
  struct Step {
    float speed;
    float throttle;
    int gear;
  };
  // The steps share one box and their order matters, because the gear kept depends on the one
  // before. At 35, below 40 × 0.9 = 36, third gear gives way to second. Near standstill the
  // throttle decides: negative picks reverse, none picks neutral.
  const Step steps[] = {
      {0, 0, 0},  {0, 1, 1},    {19, 1, 1},  {21, 1, 2},
      {55, 1, 3}, {99, 1, 5},   {37, 0, 3},  // 37 is above 40 × 0.9: third gear is kept
      {35, 0, 2}, {-5, -1, -1}, {0, -1, -1}, {0.5f, 0, 0},
  };
  for (const Step& s : steps) {
    box.Update(s.speed, s.throttle, 100.0f, 30.0f);
    EXPECT_EQ(box.gear(), s.gear) << "at " << s.speed;
  }
  // 19 and 39 both lie 1 km/h below the top of their 20 km/h band, so the two readings compare
  // first gear with second.
  box.Update(19.0f, 1.0f, 100.0f, 30.0f);
  const float low = box.rpm();
  box.Update(39.0f, 1.0f, 100.0f, 30.0f);  // top of second gear
  EXPECT_GT(box.rpm(), low);
  EXPECT_LE(box.rpm(), box.maxRpm);
}

TEST_F(GearedCarTest, TouchConfigurationDrivesOnForwardElseOnBack) {
  MakeRoad(300.0f);
  // Starts at z = 100 to leave road behind the car for the reversing part.
  GearedCar& car = Car({}, {0, 1, 100});
  car.touchControls = true;
  car.throttleInput = 1.0f;  // ignored in the touch configuration
  car.backThrottleInput = -1.0f;
  world_.Seconds(2.0f);
  EXPECT_LT(car.forwardSpeed(), -5.0f);  // forward is 0: the back value reverses
  // The back value is still -1 here, so driving forwards shows that a non-zero forward value wins.
  car.forwardThrottleInput = 1.0f;
  world_.Seconds(4.0f);
  EXPECT_GT(car.forwardSpeed(), 20.0f);  // braked, then drove forwards
}

TEST_F(GearedCarTest, ShiftBoostBurnsPowerAndShowsItsParticles) {
  MakeRoad(1500.0f);
  GameObject& flame = GameObject::Create("Flame");
  GearedCarSettings settings;
  GearedCar& car = Car(settings);
  car.shiftParticles.emplace_back(&flame);
  car.throttleInput = 1.0f;
  world_.Seconds(3.0f);
  const float unboosted = car.speed();
  EXPECT_FLOAT_EQ(car.shiftPower(), 100.0f);

  car.shift = true;
  world_.Seconds(2.0f);
  EXPECT_TRUE(car.shifting());
  EXPECT_TRUE(flame.activeSelf());
  // 100 over 8 s is 12.5 a second, so 2 s cost 25 and leave 75.
  EXPECT_NEAR(car.shiftPower(), 75.0f, 1.0f);  // 8 s of boost in a full bar
  EXPECT_GT(car.speed(), unboosted);
  // Makes 9 s of boost in all, one more than the bar holds. Power stays at 0 in that last second
  // because it does not refill while the switch is on.
  world_.Seconds(7.0f);
  EXPECT_FLOAT_EQ(car.shiftPower(), 0.0f);
  EXPECT_FALSE(car.shifting());  // switch still on, power gone
  EXPECT_FALSE(flame.activeSelf());
  car.shift = false;
  world_.Seconds(1.0f);
  // One second with the switch off brings back about a tenth of the bar.
  EXPECT_NEAR(car.shiftPower(), 10.0f, 1.0f);
}

TEST_F(GearedCarTest, SpinTurnsAndSlidesForThirtyFiveFramesThenLetsGo) {
  MakeRoad(200.0f);
  struct Case {
    bool turnMode;
    float yawStep;
    float side;
  };
  // Over 35 steps the car slides 3.5 m sideways and 10.5 m back and turns 350°, with the mode
  // choosing the side and the direction of turn. The slide follows fixed axes, not the turning
  // car, so the offsets simply add up.
  for (const Case& c : {Case{true, 10.0f, 0.1f}, Case{false, -10.0f, -0.1f}}) {
    SCOPED_TRACE(c.turnMode);
    GearedCar& car = Car({}, {0, 1, 50});
    Rigidbody* body = car.rigidbody();
    const Vector3 start = car.transform().position();
    const Quaternion startRotation = car.transform().rotation();
    car.StartSpin(c.turnMode);
    car.StartSpin(!c.turnMode);  // ignored while spinning
    ASSERT_TRUE(car.spinning());
    EXPECT_TRUE(body->isKinematic());
    // The first step runs at the start; the 35th in the 34th frame after it.
    world_.Frames(34);
    const Vector3 moved = car.transform().position() - start;
    EXPECT_NEAR(moved.x, 35 * c.side, 1e-3f);
    EXPECT_NEAR(moved.z, -35 * 0.3f, 1e-3f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-3f);
    const Quaternion expected =
        startRotation * Quaternion::AngleAxis(35 * c.yawStep, Vector3::up());
    EXPECT_LT(Quaternion::Angle(car.transform().rotation(), expected), 0.1f);
    world_.Frames(2);
    EXPECT_FALSE(car.spinning());
    EXPECT_FALSE(body->isKinematic());
    // The next case starts a car on the same spot, so this one has to be gone first.
    Object::Destroy(car.gameObject());
    world_.Frames(1);
  }
}

TEST_F(GearedCarTest, DisablingMidSpinGivesTheBodyBack) {
  MakeRoad(100.0f);
  GearedCar& car = Car();
  car.StartSpin(true);
  world_.Frames(5);
  car.gameObject().SetActive(false);
  // No frame runs after the deactivation, so the spin must end and hand back the body within
  // SetActive itself.
  EXPECT_FALSE(car.spinning());
  EXPECT_FALSE(car.rigidbody()->isKinematic());
}

}  // namespace
}  // namespace engine::test
