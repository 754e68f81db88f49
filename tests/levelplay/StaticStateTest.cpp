#include <gtest/gtest.h>

#include "common/GlobalConstant.h"
#include "common/LevelState.h"
#include "common/MenuFlags.h"
#include "levelplay/Autopilot.h"
#include "levelplay/GameManager.h"
#include "levelplay/reset.h"
#include "tests/support/TestWorld.h"
#include "vehicles/VehicleNitro1.h"

namespace game {
namespace {

// A case that leaves process-wide statics of several folders set hands none of them to the
// next case: the test world puts back every static that registered its reset.
TEST(StaticStateTest, ACaseLeavesNoStaticSetForTheNext) {
  {
    engine::test::TestWorld world;
    GlobalConstant::Revive = true;
    GlobalConstant::watchvideo = 7;
    MenuFlags::kidsmode = MenuFlags::nextbtn = true;
    VehicleNitro1::NitroClicked = true;
    reset::firsttime = true;
    Autopilot::requested = true;
    engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    ASSERT_NE(LevelState::current, nullptr);
  }
  engine::test::TestWorld next;
  EXPECT_FALSE(GlobalConstant::Revive);
  EXPECT_EQ(GlobalConstant::watchvideo, 0);
  EXPECT_FALSE(MenuFlags::kidsmode || MenuFlags::nextbtn);
  EXPECT_FALSE(VehicleNitro1::NitroClicked);
  EXPECT_FALSE(reset::firsttime);
  EXPECT_FALSE(Autopilot::requested);
  EXPECT_EQ(GameManager::instance, nullptr);
  EXPECT_EQ(LevelState::current, nullptr);
}

}  // namespace
}  // namespace game
