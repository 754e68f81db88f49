// Free-mode parked cars offer the vehicle their name stands for while the player is beside them.

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "tests/levelplay/TriggerFixture.h"

namespace game::test {
namespace {

// The number in the name counts from one and the vehicle index from zero, so Truck28 stands for
// vehicle 27.
TEST_F(TriggerTest, DrivingIntoTruck28OffersVehicle27AndLeavingHidesTheOffer) {
  BuildLevel(1);
  GameObject* truck = Item("NewCar", 0.0f, nullptr, "Truck28");
  ASSERT_NE(truck, nullptr);
  EXPECT_EQ(truck->name(), "Truck28");
  DriveTo(0.0f);
  EXPECT_EQ(gm->watchvideoCarno, 27);
  EXPECT_EQ(gm->tempobj.get(), truck);
  EXPECT_TRUE(gm->Newcarwatchvideoad->activeSelf());
  DriveTo(-40.0f);
  EXPECT_FALSE(gm->Newcarwatchvideoad->activeSelf());

  auto* sphere = truck->GetComponent<engine::SphereCollider>();
  // Switched off by hand here, so the check below can only pass if the timer started on entry
  // turns it on again; 20.1 s is just past its 20 s.
  sphere->SetEnabled(false);
  world.Seconds(20.1f);
  EXPECT_TRUE(sphere->enabled()) << "the offer's volume comes back 20 s after entry";
}

TEST_F(TriggerTest, ParkedCarsOfferNothingOutsideFreeMode) {
  BuildLevel(0);
  Item("NewCar", 0.0f, nullptr, "PlayerCar4");
  DriveTo(0.0f);
  EXPECT_FALSE(gm->Newcarwatchvideoad->activeSelf());
  EXPECT_EQ(gm->watchvideoCarno, 0);
}

// The vehicle and picture are compared only when an offer is expected.
struct OfferCase {
  const char* name;
  bool offered;
  int vehicle;
  int picture;
};

class OfferTableTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferTableTest, NameGivesVehicleAndPicture) {
  // Starts at -1, which no row expects, so a matching value must come from the call.
  int vehicle = -1;
  int picture = -1;
  EXPECT_EQ(camerhight::OfferForName(GetParam().name, vehicle, picture), GetParam().offered);
  if (GetParam().offered) {
    EXPECT_EQ(vehicle, GetParam().vehicle);
    EXPECT_EQ(picture, GetParam().picture);
  }
}

// The vehicle is the number in the name less one, as in Monster Truck12 giving 11, while the
// picture follows no such rule. PlayerCar5 shows that a well-formed name alone does not bring an
// offer.
INSTANTIATE_TEST_SUITE_P(
    Names, OfferTableTest,
    ::testing::Values(OfferCase{"PlayerCar4", true, 3, 0}, OfferCase{"PlayerCar27", true, 26, 7},
                      OfferCase{"Monster Truck12", true, 11, 8}, OfferCase{"Truck5", true, 4, 10},
                      OfferCase{"Truck28", true, 27, 11}, OfferCase{"PlayerCar5", false, 0, 0}));

TEST_F(TriggerTest, EndPointEndsOnlyAFreeRun) {
  BuildLevel(0);
  Item("EndPoint", 0.0f);
  DriveTo(0.0f);
  EXPECT_FALSE(gm->HasFailed());
}

TEST_F(TriggerTest, EndPointEndsTheFreeRun) {
  BuildLevel(1);
  Item("EndPoint", 0.0f);
  DriveTo(0.0f);
  EXPECT_TRUE(gm->HasFailed());
  EXPECT_TRUE(gm->gameover);
  // A free run ends through the same fail state as a crash, so the cause is what tells the two
  // apart.
  EXPECT_EQ(gm->failCause(), GameManager::FailCause::FreeRideEnd);
}

}  // namespace
}  // namespace game::test
