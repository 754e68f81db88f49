/*
 * Moves a bike by its transform alone, through Pusher's fixed steps, and checks the speed and gear
 * that BikeKit derives from that motion.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kits/BikeKit.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

/// Moves its object along its forward axis at a set speed (m/s).
struct Pusher : Component {
  float metresPerSecond = 0.0f;
  void FixedUpdate() override {
    transform().Translate(Vector3::forward() * metresPerSecond * Time::fixedDeltaTime());
  }
};

TEST(BikeKitTest, SpeedAndGearFollowTheMotion) {
  TestWorld world;
  GameObject& bike = GameObject::Create("Bike");
  auto& pusher = bike.AddComponent<Pusher>();
  auto& kit = bike.AddComponent<BikeKit>();
  struct Case {
    float metresPerSecond;
    float kmh;
    int gear;
  };
  // Speeds are m/s × 3.6, so 2 gives 7.2 km/h. Going backwards at 3 still reads as a positive
  // 10.8, but the gear is 0. One bike runs through the cases, with 0.2 s each to pick up the new
  // speed.
  for (const Case& c : {Case{0, 0, 0}, Case{2, 7.2f, 1}, Case{6, 21.6f, 3}, Case{12, 43.2f, 5},
                        Case{-3, 10.8f, 0}}) {
    pusher.metresPerSecond = c.metresPerSecond;
    world.Seconds(0.2f);
    EXPECT_NEAR(kit.speed, c.kmh, 0.01f) << c.metresPerSecond;
    EXPECT_EQ(kit.currentGear, c.gear) << c.metresPerSecond;
  }
}

}  // namespace
}  // namespace engine::test
