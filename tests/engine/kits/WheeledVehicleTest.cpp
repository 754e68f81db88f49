/*
 * Runs a complete wheeled vehicle on the physics world and checks how it drives: top speed,
 * braking, reversing, steering, sliding, jumping and recovery. Tests lay the ground first, then
 * create the car, which settles on its springs for a second, and after that set its inputs and
 * step frames. Many checks keep the worst value seen over a run, so a brief loss of contact or a
 * lean counts even if the car recovers. Speeds are in km/h and negative when reversing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/kits/VehicleBuilder.h"
#include "engine/kits/WheelCollider.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/kits/KitsWorld.h"

namespace engine::test {
namespace {

// Heading in degrees from +z, growing towards +x: a forward of (0.5, 0, 0.87) gives 30. The result
// lies within -180 to 180, so a plain difference of two headings holds only while the turn does
// not cross that seam.
float Yaw(const GameObject& object) {
  const Vector3 f = object.transform().forward();
  return std::atan2(f.x, f.z) * 57.29578f;
}

class WheeledVehicleTest : public ::testing::Test {
 protected:
  WheeledVehicle& Car(const Vector3& at = {0, 1, 0},
                      const Quaternion& rotation = Quaternion::identity()) {
    WheeledVehicle& car = CreateWheeledVehicle("Car", WheeledVehicleDef{}, at, rotation);
    world_.Seconds(1.0f);  // settle on the springs
    return car;
  }

  /// Full throttle until `kmh` (or 20 s).
  void SpeedUp(WheeledVehicle& car, float kmh) {
    // The throttle stays on after the return, so a test that wants to coast or brake must clear
    // it.
    car.throttleInput = 1.0f;
    for (int i = 0; i < 1200 && car.speed() < kmh; ++i) world_.Frames(1);
    // A failed ASSERT leaves only this helper. The calling test carries on.
    ASSERT_GE(car.speed(), kmh);
  }

  static int Grounded(const WheeledVehicle& car) {
    int count = 0;
    for (const WheelCollider* wheel : car.wheels()) count += wheel->isGrounded() ? 1 : 0;
    return count;
  }

  TestWorld world_;
};

TEST_F(WheeledVehicleTest, FullThrottleSettlesAtTopSpeedOnItsWheels) {
  MakeRoad(2200.0f);
  WheeledVehicle& car = Car();
  ASSERT_EQ(car.wheels().size(), 4u);
  ASSERT_EQ(Grounded(car), 4);
  car.throttleInput = 1.0f;
  float fastest = 0.0f;
  float worstTilt = 0.0f;
  // Starts at the full count, which was asserted above, and can only fall, so a single wheel
  // lifting in one frame is enough to fail.
  int fewestGrounded = 4;
  for (int frame = 0; frame < 45 * 60; ++frame) {
    world_.Frames(1);
    fastest = std::max(fastest, car.speed());
    worstTilt = std::max(worstTilt, TiltDegrees(car.gameObject()));
    fewestGrounded = std::min(fewestGrounded, Grounded(car));
  }
  // The default def's top speed is 160 km/h: an equilibrium, approached and never passed.
  EXPECT_GT(car.speed(), 155.0f);
  // Allows half a km/h above the limit for small wobbles in the simulated speed.
  EXPECT_LT(fastest, 160.5f);
  EXPECT_EQ(fewestGrounded, 4);
  EXPECT_LT(worstTilt, 3.0f);
}

TEST_F(WheeledVehicleTest, BrakeStopsFromHundredInASaneDistance) {
  MakeRoad(600.0f);
  WheeledVehicle& car = Car();
  SpeedUp(car, 100.0f);
  car.throttleInput = 0.0f;
  car.brakeInput = 1.0f;
  const Vector3 start = car.transform().position();
  int frames = 0;
  // Below 0.5 km/h counts as stopped, and the limit of 600 frames, 10 s, ends the loop if the
  // brakes do not hold.
  while (car.speed() > 0.5f && frames < 600) {
    world_.Frames(1);
    ++frames;
  }
  const float distance = Vector3::Distance(start, car.transform().position());
  EXPECT_GT(distance, 30.0f);  // not an instant stop
  // 100 km/h is 27.8 m/s, so stopping within 30 to 60 m means slowing by about 13 to 6.4 m/s² on
  // average.
  EXPECT_LT(distance, 60.0f);
  EXPECT_LT(TiltDegrees(car.gameObject()), 5.0f);
}

TEST_F(WheeledVehicleTest, NegativeThrottleAtAStandstillDrivesBackwards) {
  MakeRoad(100.0f);
  // Starts at z = 50 because the road begins at -50 and the car is going to back up.
  WheeledVehicle& car = Car({0, 1, 50});
  car.brakeInput = 1.0f;  // holding the brake alone keeps it standing
  world_.Seconds(1.0f);
  EXPECT_NEAR(car.speed(), 0.0f, 0.5f);
  car.brakeInput = 0.0f;
  car.throttleInput = -1.0f;
  world_.Seconds(4.0f);
  EXPECT_LT(car.speed(), -20.0f);
  EXPECT_GT(car.speed(), -31.0f);  // the reverse limit is 30 km/h
  EXPECT_LT(car.transform().position().z, 40.0f);
}

TEST_F(WheeledVehicleTest, ResetStandsAVehicleOnItsRoofBackUp) {
  MakeRoad(100.0f);
  // Rolled by 180° onto its roof while heading 30°, so the reset can be shown to keep heading and
  // place and undo only the roll.
  WheeledVehicle& car = Car({5, 1.5f, 20}, Quaternion::Euler(0, 30, 180));
  world_.Seconds(1.0f);
  ASSERT_GT(TiltDegrees(car.gameObject()), 150.0f);
  // With no wheel touching the ground the car cannot right itself by driving, so the upright pose
  // below comes from ResetVehicle.
  ASSERT_EQ(Grounded(car), 0);
  car.ResetVehicle();
  world_.Seconds(2.0f);
  EXPECT_LT(TiltDegrees(car.gameObject()), 2.0f);
  EXPECT_EQ(Grounded(car), 4);
  EXPECT_NEAR(Yaw(car.gameObject()), 30.0f, 1.0f);
  EXPECT_NEAR(car.transform().position().x, 5.0f, 0.2f);
  EXPECT_NEAR(car.speed(), 0.0f, 0.5f);
}

TEST_F(WheeledVehicleTest, HandbrakeTurnSlidesWhereASteadyTurnGrips) {
  MakeRoad(400.0f);
  struct Case {
    float handbrake;
    float steer;
    bool slides;
  };
  // Both cases enter at 60 km/h with the throttle released. Gentle steering must keep sideways
  // slip at or below 0.4, while full lock with the handbrake must pass it.
  for (const Case& c : {Case{0.0f, 0.3f, false}, Case{1.0f, 1.0f, true}}) {
    SCOPED_TRACE(c.handbrake);
    WheeledVehicle& car = Car();
    SpeedUp(car, 60.0f);
    const float yawBefore = Yaw(car.gameObject());
    car.throttleInput = 0.0f;
    car.handbrakeInput = c.handbrake;
    car.steerInput = c.steer;
    float slip = 0.0f;
    float worstTilt = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
      world_.Frames(1);
      for (const WheelCollider* wheel : car.wheels()) {
        WheelHit hit;
        // A wheel in the air has no ground hit and adds no slip. The absolute value treats slides
        // to either side alike.
        if (wheel->GetGroundHit(hit)) slip = std::max(slip, std::fabs(hit.sidewaysSlip));
      }
      worstTilt = std::max(worstTilt, TiltDegrees(car.gameObject()));
    }
    EXPECT_EQ(slip > 0.4f, c.slides) << "slip " << slip;
    EXPECT_GT(std::fabs(Yaw(car.gameObject()) - yawBefore), 20.0f);  // it turned either way
    EXPECT_LT(worstTilt, 15.0f);
    // The next case puts its car on the same spot, so this one is removed first.
    Object::Destroy(car.gameObject());
    world_.Frames(1);
  }
}

TEST_F(WheeledVehicleTest, SteeringNarrowsWithSpeed) {
  MakeRoad(800.0f);
  WheeledVehicle& car = Car();
  car.steerInput = 1.0f;
  world_.Seconds(0.5f);
  const WheelCollider* front = car.wheels().front();
  const float standing = front->steerAngle();
  // Half a second at full input is enough to reach the full lock of the default vehicle.
  EXPECT_NEAR(standing, WheeledVehicleDef{}.maxSteerAngle, 0.5f);
  car.steerInput = 0.0f;
  SpeedUp(car, 120.0f);
  car.steerInput = 1.0f;
  // The steering gets 0.3 s to move, as the angle follows the input over time. It must then be
  // above zero but under half the standing angle.
  world_.Seconds(0.3f);
  EXPECT_LT(front->steerAngle(), standing * 0.5f);
  EXPECT_GT(front->steerAngle(), 0.0f);
}

TEST_F(WheeledVehicleTest, TakesARampFliesAndLandsOnItsWheels) {
  MakeRoad(500.0f);
  // The ramp rises towards +z. With 5 m either side of the centre at 15°, its surface runs from
  // about 0 up to 1.3 + 1.3 = 2.6 m, so the car meets no step at the foot and leaves from a high
  // lip.
  MakeSlab("Ramp", {0, 1.3f, 80}, {8, 0.4f, 10}, Quaternion::Euler(-15, 0, 0));
  WheeledVehicle& car = Car();
  car.throttleInput = 1.0f;
  int airborneFrames = 0;
  float highest = 0.0f;
  for (int frame = 0; frame < 10 * 60; ++frame) {
    world_.Frames(1);
    if (Grounded(car) == 0) ++airborneFrames;
    highest = std::max(highest, car.transform().position().y);
  }
  // More than 10 frames with no wheel down, about a sixth of a second, sets a real flight apart
  // from a bounce.
  EXPECT_GT(airborneFrames, 10);
  EXPECT_GT(highest, 3.0f);
  EXPECT_GT(car.transform().position().z, 150.0f);  // kept driving after landing
  EXPECT_LT(TiltDegrees(car.gameObject()), 3.0f);
  EXPECT_EQ(Grounded(car), 4);
}

TEST_F(WheeledVehicleTest, WheelsReportTheGroundAndIgnoreTriggerPads) {
  MakeRoad(200.0f);
  // The pad's top lies 5 cm above the road. A wheel that took it for ground would report a hit at
  // y = 0.05, outside the 0.02 allowed below.
  GameObject& pad = MakeSlab("Pad", {0, 0.05f, 40}, {10, 0.1f, 4});
  pad.GetComponent<BoxCollider>()->SetIsTrigger(true);
  WheeledVehicle& car = Car();
  car.throttleInput = 1.0f;
  int fewestGrounded = 4;
  int offRoad = 0;  // hits on anything but the road, or off its surface
  // The pad covers z = 38 to 42, so the run ends once the car is well past it, or after 10 s.
  for (int frame = 0; frame < 10 * 60 && car.transform().position().z < 60.0f; ++frame) {
    world_.Frames(1);
    fewestGrounded = std::min(fewestGrounded, Grounded(car));
    for (const WheelCollider* wheel : car.wheels()) {
      WheelHit hit;
      if (!wheel->GetGroundHit(hit)) continue;
      const bool onRoad = hit.collider && hit.collider->gameObject().name() == "Road" &&
                          std::fabs(hit.point.y) < 0.02f && hit.normal.y > 0.99f;
      offRoad += onRoad ? 0 : 1;
      Vector3 centre;
      Quaternion spin;
      wheel->GetWorldPose(centre, spin);
      // With the road at y = 0, a wheel standing on it has its centre one radius up. Riding up on
      // the pad would show here as well.
      offRoad += std::fabs(centre.y - WheeledVehicleDef{}.wheelRadius) < 0.02f ? 0 : 1;
    }
  }
  EXPECT_GT(car.transform().position().z, 60.0f);
  EXPECT_EQ(fewestGrounded, 4);
  EXPECT_EQ(offRoad, 0);
}

TEST_F(WheeledVehicleTest, SurvivesKinematicSpellsAndDeactivation) {
  MakeRoad(400.0f);
  WheeledVehicle& car = Car();
  car.throttleInput = 1.0f;
  world_.Seconds(1.0f);
  Rigidbody& body = *car.rigidbody();
  body.SetKinematic(true);  // a respawn holds the car still for a moment
  world_.Seconds(0.5f);
  // While the body is kinematic the wheels report no contact, so code that reads them must expect
  // a grounded count of 0 during a hold.
  EXPECT_EQ(Grounded(car), 0);
  body.SetKinematic(false);
  // Goes inactive right after the hold, so the wheels have to find the ground again when the car
  // comes back. The throttle is still on and should drive it away.
  car.gameObject().SetActive(false);
  world_.Seconds(0.5f);
  car.gameObject().SetActive(true);
  world_.Seconds(3.0f);
  const Vector3 p = car.transform().position();
  // Checked first, because a position that is no longer finite would make the checks after it
  // meaningless.
  ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_GT(car.speed(), 30.0f);  // drives on
  EXPECT_EQ(Grounded(car), 4);
}

TEST_F(WheeledVehicleTest, WithoutARigidbodyItSaysSoOnceAndStaysPut) {
  GameObject& object = GameObject::Create("Bare");
  auto& car = object.AddComponent<WheeledVehicle>();
  car.throttleInput = 1.0f;
  world_.Seconds(1.0f);
  // The count is taken after a full second, so a message repeated on every step would fail it.
  EXPECT_EQ(world_.log().Count("Vehicle Bare has no Rigidbody: it cannot drive"), 1);
  EXPECT_FLOAT_EQ(car.speed(), 0.0f);
  car.ResetVehicle();  // harmless
}

}  // namespace
}  // namespace engine::test
