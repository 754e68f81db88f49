// The level controller's set-up from the progress store: vehicle, camera, level, sky, layout.

#include "cameras/CamerFollow.h"
#include "common/PrefKeys.h"
#include "engine/render/RenderSettings.h"
#include "menus/MainMenu.h"
#include "tests/levelplay/LevelFixture.h"

namespace game::test {
namespace {

using SetupTest = LevelTest;

// One row pairs an index into vehicles with the camera height and distance expected after set-up.
struct ChaseCase {
  int vehicle;
  float height;
  float distance;
};

class ChaseCameraTest : public LevelTest, public ::testing::WithParamInterface<ChaseCase> {};

// The stored index is written before BuildLevel because set-up reads it once there. The last two
// checks tie the chain together: the index picks the vehicle, and the camera follows that same
// object.
TEST_P(ChaseCameraTest, FollowCameraTakesTheVehiclesHeightAndDistance) {
  const ChaseCase& c = GetParam();
  SetPref(PrefKeys::CurrentVehicle, c.vehicle);
  BuildLevel();
  const CamerFollow* follow = gm().followCamera();
  EXPECT_FLOAT_EQ(follow->smoothFollowSettings.height, c.height);
  EXPECT_FLOAT_EQ(follow->smoothFollowSettings.distance, c.distance);
  EXPECT_EQ(gm().vehicleObj.get(), gm().vehicles[c.vehicle].get());
  EXPECT_EQ(follow->target.get(), gm().vehicleObj.get());
}

// The rows cover groups that share one value and differ in the other: vehicles 2 and 11 both use
// distance 5.25 but heights 2.5 and 2.75. Vehicles 18 and 0 share both values.
INSTANTIATE_TEST_SUITE_P(Vehicles, ChaseCameraTest,
                         ::testing::Values(ChaseCase{2, 2.5f, 5.25f}, ChaseCase{17, 4.25f, 9.5f},
                                           ChaseCase{18, 2.25f, 5.5f}, ChaseCase{11, 2.75f, 5.25f},
                                           ChaseCase{26, 3.0f, 5.25f}, ChaseCase{0, 2.25f, 5.5f}),
                         [](const auto& info) {
                           return "vehicle" + std::to_string(info.param.vehicle);
                         });

// The skybox field is an index into the controller's skyboxes, not a level number.
struct SkyCase {
  int level;
  int skybox;
  bool challenge;
};

class SkyTest : public LevelTest, public ::testing::WithParamInterface<SkyCase> {};

// Parity decides both results. Level 4 is even and gives sky 0 with the challenge on, while levels
// 3 and 19 are odd and give sky 1 with it off.
TEST_P(SkyTest, EvenLevelsTakeTheFirstSkyAndTheChallenge) {
  const SkyCase& c = GetParam();
  SetPref(PrefKeys::LevelNo, c.level);
  BuildLevel();
  EXPECT_EQ(engine::RenderSettings::skybox(), gm().skyboxes[c.skybox]);
  EXPECT_EQ(gm().challengeMode->activeSelf(), c.challenge);
  EXPECT_TRUE(gm().levels[c.level]->activeSelf());
  EXPECT_EQ(gm().currentLevel, c.level);
  // The fixture fills each level slot with 60 seconds and a reward of 300, so these values come
  // from the per-level arrays for whichever level was chosen.
  EXPECT_FLOAT_EQ(gm().totalTime, 60.0f);
  EXPECT_EQ(gm().levelreward, 300);
}

INSTANTIATE_TEST_SUITE_P(Levels, SkyTest,
                         ::testing::Values(SkyCase{3, 1, false}, SkyCase{4, 0, true},
                                           SkyCase{19, 1, false}),
                         [](const auto& info) {
                           return "level" + std::to_string(info.param.level);
                         });

// The fixture creates all five controls active, so the wheel layout has to hide elements 0, 1 and
// 3 as well as leave 2 and 4 visible. The index is printed on failure to tell which element was
// wrong.
TEST_F(SetupTest, SteeringWheelLayoutShowsOnlyElementsTwoAndFour) {
  SetPref(PrefKeys::CarControl, 1);
  BuildLevel();
  const bool expected[5] = {false, false, true, false, true};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gm().carcontrols[i]->activeSelf(), expected[i]) << i;
}

// A stored level of 3 is ignored in free mode. The vehicle's x of 20 confirms the slot, because
// the fixture puts vehicle pose i at x = i, and the 360 seconds replace the 60 held in the slot
// arrays.
TEST_F(SetupTest, FreeModeUsesSlotTwentyAndSixMinutesAndKeepsTheSky) {
  SetPref(PrefKeys::Mode, 1);
  SetPref(PrefKeys::LevelNo, 3);
  // The sky is read before the level is built, as this is the value that set-up must leave
  // unchanged.
  const auto sky = engine::RenderSettings::skybox();
  BuildLevel();
  EXPECT_EQ(gm().currentLevel, kFreeModeLevelSlot);
  EXPECT_FLOAT_EQ(gm().totalTime, 360.0f);
  EXPECT_EQ(engine::RenderSettings::skybox(), sky);
  EXPECT_TRUE(gm().freeMode->activeSelf());
  EXPECT_TRUE(gm().nosbtn->activeSelf());
  EXPECT_FLOAT_EQ(gm().vehicleObj->transform().position().x, 20.0f);
}

TEST_F(SetupTest, KidsModePicksAKidsVehicleAndIgnoresTheStoredOne) {
  SetPref(PrefKeys::Mode, 2);
  SetPref(PrefKeys::CurrentVehicle, 17);
  MainMenu::kidsmode = true;
  BuildLevel();
  // The test does not fix which vehicle is picked, so it checks the range. These are assertions
  // that stop the test, because the index is used on the array right after.
  ASSERT_GE(gm().currentVehicle, 0);
  ASSERT_LT(gm().currentVehicle, kKidsVehicleCount);
  EXPECT_EQ(gm().vehicleObj.get(), gm().vehiclesKidsmode[gm().currentVehicle].get());
  EXPECT_TRUE(gm().vehicleObj->activeSelf());
  EXPECT_FALSE(gm().cameractive->activeSelf());
  EXPECT_FLOAT_EQ(gm().followCamera()->smoothFollowSettings.height, 2.65f);
}

TEST_F(SetupTest, KidsModeWithoutTheMenuFlagIsSetUpAsACareerLevel) {
  SetPref(PrefKeys::Mode, 2);
  SetPref(PrefKeys::CurrentVehicle, 17);
  // A component built on its own supplies the default height, so the expectation follows if that
  // default changes.
  const CamerFollow defaults;
  BuildLevel();
  EXPECT_EQ(gm().vehicleObj.get(), gm().vehicles[17].get());
  EXPECT_TRUE(gm().levels[0]->activeSelf());
  EXPECT_FLOAT_EQ(gm().followCamera()->smoothFollowSettings.height,
                  defaults.smoothFollowSettings.height);
}

// Each bad value is replaced separately and reported once. Level 20 counts as outside even though
// the per-level arrays have a slot for it, since that slot belongs to free mode.
TEST_F(SetupTest, StoredIndicesOutsideTheArraysFallBackToZeroWithOneLineEach) {
  SetPref(PrefKeys::LevelNo, 20);
  SetPref(PrefKeys::CurrentVehicle, 29);
  SetPref(PrefKeys::Mode, -3);
  BuildLevel();
  EXPECT_EQ(gm().currentLevel, 0);
  EXPECT_EQ(gm().currentVehicle, 0);
  EXPECT_EQ(gm().currentMode, 0);
  EXPECT_EQ(w().log().CountContaining("\"LevelNo\" = 20"), 1);
  EXPECT_EQ(w().log().CountContaining("\"CurrentVehicle\" = 29"), 1);
  EXPECT_EQ(w().log().CountContaining("\"Mode\" = -3"), 1);
  EXPECT_TRUE(gm().levels[0]->activeSelf());
}

TEST_F(SetupTest, ParentStartCarriesTheVehicleUntilTheIntroEnds) {
  BuildLevel([](GameManager& g) {
    // Entry 0 is the one used because no level is stored. The change is made in the callback,
    // before set-up reads the start type.
    g.satrtPointManager[0].startpointype = GameManager::StartPointType::Parent;
    g.satrtPointManager[0].parentObject = &engine::GameObject::Create("Carrier");
  });
  EXPECT_TRUE(gm().vehicleObj->activeSelf());
  EXPECT_EQ(gm().vehicleObj->transform().parent(),
            &gm().satrtPointManager[0].parentObject->transform());
}

// The two waits bracket the delay: still false at 2.9 seconds, true at 3.1.
TEST_F(SetupTest, FollowTurnsTrueThreeSecondsAfterCreation) {
  BuildLevel();
  w().Seconds(2.9f);
  EXPECT_FALSE(gm().Follow);
  w().Seconds(0.2f);
  EXPECT_TRUE(gm().Follow);
}

}  // namespace
}  // namespace game::test
