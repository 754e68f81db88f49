/*
 * Lets a VehicleAIDriver steer a wheeled car round waypoints on a flat yard and checks the order
 * it reaches them in. SetUp puts the driver on the car and gives it a callback that adds each
 * reached index to reached_, which the tests compare once the world has run. Waypoints come as
 * points or as the children of a route object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/kits/VehicleAIDriver.h"
#include "engine/kits/VehicleBuilder.h"
#include "tests/engine/kits/KitsWorld.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class VehicleAIDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The yard reaches 50 m from the origin each way, so the waypoints keep clear of its edges to
    // leave room for wide turns.
    MakeSlab("Yard", {0, 0, 0}, {100, 1, 100});
    car_ = &CreateWheeledVehicle("Traffic", WheeledVehicleDef{}, {0, 1, -30});
    driver_ = &car_->gameObject().AddComponent<VehicleAIDriver>();
    driver_->targetSpeed = 50.0f;
    driver_->onWaypointReached = [this](int index) { reached_.push_back(index); };
  }

  TestWorld world_;
  WheeledVehicle* car_ = nullptr;
  VehicleAIDriver* driver_ = nullptr;
  std::vector<int> reached_;
};

TEST_F(VehicleAIDriverTest, DrivesThroughItsWaypointsInOrderAndStopsAtTheLast) {
  // Up the middle, a right-angle turn, a hairpin back.
  driver_->loop = false;
  driver_->SetWaypoints({{0, 0, 0}, {0, 0, 30}, {30, 0, 30}, {30, 0, -20}});
  world_.Seconds(40.0f);
  EXPECT_THAT(reached_, ElementsAre(0, 1, 2, 3));
  EXPECT_TRUE(driver_->finished());
  EXPECT_NEAR(car_->speed(), 0.0f, 0.5f);
  // The distance is loose because the car still has to brake after it reaches the last waypoint.
  EXPECT_LT(Vector3::Distance(car_->transform().position(), {30, 0.7f, -20}), 20.0f);
  EXPECT_LT(TiltDegrees(car_->gameObject()), 5.0f);
}

TEST_F(VehicleAIDriverTest, LoopsAndStartsFromTheWaypointItIsGiven) {
  GameObject& route = GameObject::Create("Route");
  for (const Vector3& p :
       {Vector3{-25, 0, -25}, Vector3{-25, 0, 25}, Vector3{25, 0, 25}, Vector3{25, 0, -25}}) {
    GameObject& node = GameObject::Create("Node");
    node.transform().SetParent(&route.transform());
    node.transform().SetPosition(p);
  }
  driver_->SetWaypoints(route);
  // Starting at 3 makes the route wrap at once, 3 to 0, and the six entries compared below include
  // a second wrap.
  driver_->SetCurrentWaypoint(3);
  world_.Seconds(60.0f);
  // Must stop the test when it fails, since the range below reads six entries. Later ones are
  // ignored because how many fit into 60 s is not fixed.
  ASSERT_GE(reached_.size(), 6u);
  EXPECT_THAT(std::vector<int>(reached_.begin(), reached_.begin() + 6),
              ElementsAre(3, 0, 1, 2, 3, 0));
}

TEST_F(VehicleAIDriverTest, OutOfRangeWaypointIsClampedWithALogLine) {
  driver_->SetWaypoints({{0, 0, 0}, {0, 0, 30}});
  driver_->SetCurrentWaypoint(7);
  // Two waypoints allow 0 and 1, so 7 becomes 1.
  EXPECT_EQ(driver_->currentWaypoint(), 1);
  EXPECT_EQ(world_.log().CountContaining("waypoint 7 out of range"), 1);
}

TEST_F(VehicleAIDriverTest, DisabledDriverLetsGoAndBrakes) {
  driver_->SetWaypoints(std::vector<Vector3>{{0, 0, 40}});
  world_.Seconds(3.0f);
  ASSERT_GT(car_->speed(), 10.0f);
  // The car is under way but still short of the waypoint, 70 m from its start. Disabling has to
  // brake it, as merely letting go of the inputs could leave it rolling.
  driver_->SetEnabled(false);
  world_.Seconds(4.0f);
  EXPECT_NEAR(car_->speed(), 0.0f, 0.5f);
  EXPECT_TRUE(reached_.empty());
  driver_->SetEnabled(true);
  world_.Seconds(8.0f);
  // The waypoint survives the disabled spell. Contains allows for repeated arrivals, as the route
  // has just this one point and loops.
  EXPECT_THAT(reached_, ::testing::Contains(0));
}

}  // namespace
}  // namespace engine::test
