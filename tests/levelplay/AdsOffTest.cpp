// The edition without ads offers no video: a crash after the save point fails as before it, and the
// free map's parked cars are offered for nothing.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/BuildSettings.h"
#include "tests/levelplay/TriggerFixture.h"

namespace game::test {
namespace {

class AdsOffTest : public TriggerTest {
 protected:
  AdsOffTest() { engine::BuildSettings::Set("ads.enabled", false); }
  ~AdsOffTest() override { engine::BuildSettings::Reset(); }
};

TEST_F(AdsOffTest, AHurdleAfterTheSavePointFailsTheLevel) {
  BuildLevel();
  Item("Reset1", 0.0f);
  Item("Hardle", 40.0f);
  DriveTo(0.0f);
  ASSERT_TRUE(gm->Savepoint);
  DriveTo(40.0f);
  EXPECT_FALSE(gm->WatchVideoAdPanel->activeSelf());
  EXPECT_TRUE(gm->gameover);
  world.Seconds(1.6f);
  EXPECT_TRUE(gm->HasFailed());
}

TEST_F(AdsOffTest, ParkedCarsOfferNothing) {
  BuildLevel(1);
  Item("NewCar", 0.0f, nullptr, "Truck28");
  DriveTo(0.0f);
  EXPECT_FALSE(gm->Newcarwatchvideoad->activeSelf());
  EXPECT_EQ(gm->watchvideoCarno, 0);
}

}  // namespace
}  // namespace game::test
