// The garage's vehicles measured as a player would feel them: launch, braking and top speed on
// a flat straight, each vehicle through its own inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ConstructionScope.h"
#include "engine/kits/WheeledVehicle.h"
#include "garage/GarageData.h"
#include "tests/support/TestWorld.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/VehicleRatings.h"
#include "vehicles/VehicleTrial.h"

namespace game::test {
namespace {

// Long enough that the slower classes near their top speed; the table in the note uses 4 km.
constexpr float kRunLength = 1200.0f;
// Distance between the centre lines of neighbouring vehicles, which all run at the same time.
constexpr float kLane = 8.0f;
// One physics step: launch times are measured to it.
constexpr float kStep = 0.02f;

// One vehicle's row of results, held by value so that it outlives the world it was measured in.
// `index` counts from zero; the failure messages print it plus one.
struct Measured {
  int index = 0;
  VehicleClass vehicleClass = VehicleClass::Car;
  int price = 0;
  TrialResult result;
  VehicleRatings bars;
};

// Whatever is not listed here counts as a heavy vehicle in the top speed comparison.
bool RoadClass(VehicleClass c) {
  return c == VehicleClass::Car || c == VehicleClass::MuscleCar || c == VehicleClass::OffRoader;
}

// The run is costly, so it happens once for the suite: all vehicles drive side by side in one
// world, and the tests only compare the stored rows.
class VehicleLadderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::test::TestWorld world;
    // With 10 vehicles the road would be 100 m wide and the lanes would run from x = -40 to 32, so
    // the outermost vehicles keep at least 10 m to the edge.
    const float width = kLane * static_cast<float>(kGarageVehicleCount) + 20.0f;
    // The slabs cover z = -50 to 1650, which leaves 450 m of road beyond the run length.
    for (float z = -50.0f; z < kRunLength + 400.0f; z += 100.0f) {
      Slab("Road", {0, 0, z + 50.0f}, {width, 1, 100});
    }
    std::vector<VehicleTrial*> trials;
    {
      // The scope stays open until every vehicle is placed and its trial knows its vehicle and run
      // length. It closes before the world takes its first step.
      engine::ConstructionScope scope;
      for (int i = 0; i < kGarageVehicleCount; ++i) {
        const PlayerVehicle v = BuildGarageVehicle(i);
        const float x = (static_cast<float>(i) - kGarageVehicleCount * 0.5f) * kLane;
        v.root->transform().SetPosition({x, 1.5f, 0});
        auto& trial = v.root->AddComponent<VehicleTrial>();
        trial.vehicle = v.physics;
        trial.runLength = kRunLength;
        trials.push_back(&trial);
      }
    }
    // Time is advanced a second at a time, up to 120 seconds, and stops as soon as the last trial
    // is done. A trial that hangs therefore shows up in the check below instead of looping for
    // ever.
    for (int second = 0; second < 120; ++second) {
      world.Seconds(1.0f);
      if (std::all_of(trials.begin(), trials.end(), [](auto* t) { return t->done(); })) break;
    }
    measured_ = new std::vector<Measured>;
    for (int i = 0; i < kGarageVehicleCount; ++i) {
      const VehicleSpec& spec = GarageVehicleSpec(i);
      // This does not stop the loop, so each vehicle gets a row and row i stays vehicle i even
      // when a trial has not finished.
      EXPECT_TRUE(trials[static_cast<std::size_t>(i)]->done()) << i;
      measured_->push_back({i, spec.vehicleClass, GarageData::Get().Vehicle(i).price,
                            trials[static_cast<std::size_t>(i)]->result(), RateVehicle(spec.def)});
    }
  }
  static void TearDownTestSuite() {
    delete measured_;
    measured_ = nullptr;
  }
  static const std::vector<Measured>& measured() { return *measured_; }

 private:
  static std::vector<Measured>* measured_;
};

std::vector<Measured>* VehicleLadderTest::measured_ = nullptr;

TEST_F(VehicleLadderTest, WithinAClassADearerVehicleIsNeitherSlowerOffTheLineNorSlowerAtTheTop) {
  for (const Measured& cheap : measured()) {
    for (const Measured& dear : measured()) {
      // Every ordered pair comes up, and this keeps the one in which `dear` costs more. A vehicle
      // paired with itself and vehicles of equal price are skipped.
      if (dear.vehicleClass != cheap.vehicleClass || dear.price <= cheap.price) continue;
      const std::string pair =
          "#" + std::to_string(dear.index + 1) + " against #" + std::to_string(cheap.index + 1);
      // One physics step of slack: against 5.00 s the dearer vehicle may take 5.02 s, since launch
      // times cannot be told apart more finely.
      EXPECT_LE(dear.result.launchTime, cheap.result.launchTime + kStep) << pair;
      EXPECT_GE(dear.result.topSpeed, cheap.result.topSpeed - 0.5f) << pair;
      EXPECT_LE(dear.result.brakingDistance, cheap.result.brakingDistance + 0.5f) << pair;
    }
  }
}

TEST_F(VehicleLadderTest, EveryNextPurchaseIsQuickerOffTheLine) {
  for (std::size_t i = 1; i < measured().size(); ++i) {
    const Measured& before = measured()[i - 1];
    const Measured& next = measured()[i];
    // The comparison of neighbours means nothing unless the rows are in price order, so the test
    // stops here if they are not.
    ASSERT_GT(next.price, before.price) << "the garage's prices rise along the row";
    EXPECT_LE(next.result.launchTime, before.result.launchTime + kStep) << "#" << i + 1;
  }
  // The slack of one step could add up along the row, so the last vehicle must also beat the first
  // by more than 1.5 s.
  EXPECT_LT(measured().back().result.launchTime, measured().front().result.launchTime - 1.5f);
}

TEST_F(VehicleLadderTest, TrucksAndMonsterTrucksTradeTopSpeedForTheirBulk) {
  // Starts above any speed expected on the road, so that the first road vehicle replaces it.
  float slowestRoad = 1000.0f;
  for (const Measured& m : measured()) {
    if (RoadClass(m.vehicleClass)) slowestRoad = std::min(slowestRoad, m.result.topSpeed);
  }
  for (const Measured& m : measured()) {
    if (RoadClass(m.vehicleClass)) continue;
    EXPECT_LT(m.result.topSpeed, slowestRoad) << "#" << m.index + 1;
    EXPECT_GT(GarageVehicleSpec(m.index).def.mass, 2 * GarageVehicleSpec(0).def.mass);
  }
}

// The bars are read off the handling; they must rank vehicles as the road does.
TEST_F(VehicleLadderTest, TheBarsRankTheVehiclesAsTheyDrive) {
  for (const Measured& a : measured()) {
    for (const Measured& b : measured()) {
      const std::string pair =
          "#" + std::to_string(a.index + 1) + " over #" + std::to_string(b.index + 1);
      // A rank is demanded only where one vehicle wins clearly on both counts. If it launches
      // faster but has the lower top speed, or the gap is within the margin, either order of the
      // bars is accepted. A vehicle paired with itself meets neither condition.
      if (a.result.launchTime < b.result.launchTime - 0.1f &&
          a.result.topSpeed > b.result.topSpeed + 1.0f) {
        EXPECT_GT(a.bars.race, b.bars.race) << pair;
      }
      if (a.result.brakingDistance < b.result.brakingDistance - 1.0f) {
        EXPECT_GT(a.bars.brake, b.bars.brake) << pair;
      }
    }
    // The bars belong to `a` alone, so they are checked once per vehicle, outside the inner loop.
    for (const float bar : {a.bars.race, a.bars.brake, a.bars.handling}) {
      EXPECT_GT(bar, 0.05f) << "#" << a.index + 1;
      EXPECT_LT(bar, 0.95f) << "#" << a.index + 1;
    }
  }
}

}  // namespace
}  // namespace game::test
