// Reset and revive, pause and resume, the ways out of a level and the free-mode vehicle swap.

#include <functional>

#include "ads/RewardedAdCodes.h"
#include "cameras/CamerFollow.h"
#include "cameras/camerroate.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "levelplay/TimerCountDown.h"
#include "levelplay/moneyadd.h"
#include "menus/MainMenu.h"
#include "tests/levelplay/LevelFixture.h"

namespace game::test {
namespace {

using ReviveTest = LevelTest;
using NavigationTest = LevelTest;

TEST_F(ReviveTest, ARevivePutsTheVehicleAtTheSavePointWithFortySecondsMore) {
  BuildLevel([](GameManager& g) {
    // The save point is turned by 90 degrees, so a revived car faces +x; the camera check at the
    // end relies on this.
    g.resetpos = &engine::GameObject::Create("SavePoint");
    g.resetpos->transform().SetPositionAndRotation({5.0f, 2.0f, 50.0f},
                                                   engine::Quaternion::Euler(0, 90, 0));
    // Added so that the grant has a one-time flag on the vehicle to clear.
    g.vehicles[0]->AddComponent<moneyadd>();
  });
  gm().OnVehicle();
  w().Frames(1);
  gm().Savepoint = true;
  // From here the test sets up what a crash leaves behind: a frozen body, a used one-time flag and
  // the open video offer. The grant has to undo each of them.
  gm().playerRig->SetKinematic(true);
  gm().vehicleObj->GetComponent<moneyadd>()->oncetime1 = true;
  gm().WatchVideoAdPanel->SetActive(true);
  TimerCountDown* timer = gm().timerobj->GetComponent<TimerCountDown>();
  // Read right before the grant with no frame in between, so the difference is exactly the added
  // 40 s.
  const float before = timer->totalTime;

  Grant(RewardedAdCode::kRevive);

  EXPECT_NEAR(timer->totalTime, before + 40.0f, 1e-3f);
  EXPECT_FLOAT_EQ(gm().totalTime, 100.0f);
  EXPECT_EQ(gm().vehicleObj->transform().position(), engine::Vector3(5.0f, 2.0f, 50.0f));
  EXPECT_FALSE(gm().playerRig->isKinematic());
  EXPECT_FALSE(gm().vehicleObj->GetComponent<moneyadd>()->oncetime1);
  EXPECT_FALSE(gm().WatchVideoAdPanel->activeSelf());
  EXPECT_TRUE(gm().gameplayPanel->activeSelf());
  EXPECT_EQ(GlobalConstant::totalsavepoint, 1);
  // The chase is behind the revived car (facing +x) from the first frame.
  w().Frames(1);
  // The offset from car to camera. For a car facing +x, behind means a clearly negative x and
  // almost no z; a camera still using the old heading would be off along z.
  const engine::Vector3 behind =
      gm().maincam->transform().position() - gm().vehicleObj->transform().position();
  EXPECT_LT(behind.x, -1.0f);
  EXPECT_NEAR(behind.z, 0.0f, 0.3f);
}

TEST_F(ReviveTest, AReviveGrantWithoutASavePointOnlySetsTheVolume) {
  BuildLevel();
  const engine::Vector3 start = gm().vehicleObj->transform().position();
  Grant(RewardedAdCode::kRevive);
  // The manager's own totalTime is 60 here and 100 after a revive at a save point, so the 40 s are
  // not added.
  EXPECT_FLOAT_EQ(gm().totalTime, 60.0f);
  EXPECT_EQ(gm().vehicleObj->transform().position(), start);
}

TEST_F(ReviveTest, ResetVehicleReturnsToTheLevelsStartMarker) {
  // Stored before BuildLevel, so the reset has to use the marker of level 4, which lies at (4, 0,
  // 100).
  SetPref(PrefKeys::LevelNo, 4);
  BuildLevel();
  gm().ResetVehicle();
  EXPECT_EQ(gm().vehicleObj->transform().position(), engine::Vector3(4.0f, 0.0f, 100.0f));
}

TEST_F(ReviveTest, BlastWithTheStuntCameraGoneStillFailsThreeSecondsLater) {
  BuildLevel([](GameManager& g) {
    g.camerroate = &engine::GameObject::Create("camerroate");
    g.camerroate->AddComponent<camerroate>();
  });
  engine::Object::Destroy(gm().camerroate.get());
  // Destruction takes effect with the frame, so blasteffect then meets a handle whose object is
  // gone.
  w().Frames(1);
  gm().blasteffect();
  EXPECT_TRUE(gm().gameover);
  // The run counts as over at once, but the fail is latched only after 3 s; the two waits of 2.9 s
  // and 0.2 s bracket that moment.
  w().Seconds(2.9f);
  EXPECT_FALSE(gm().gameOverLatched());
  w().Seconds(0.2f);
  EXPECT_TRUE(gm().HasFailed());
}

TEST_F(NavigationTest, PauseStopsTimeAndResumeRestartsIt) {
  BuildLevel();
  w().Frames(1);
  gm().Pause();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(gm().pausePanel->activeSelf());
  EXPECT_FALSE(gm().gameplayPanel->activeSelf());
  const float left = gm().timerobj->GetComponent<TimerCountDown>()->totalTime;
  // Frames go on while time stands still, so the countdown must not move.
  w().Frames(30);
  EXPECT_FLOAT_EQ(gm().timerobj->GetComponent<TimerCountDown>()->totalTime, left);
  gm().Resume();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(gm().pausePanel->activeSelf());
  EXPECT_TRUE(gm().gameplayPanel->activeSelf());
}

TEST_F(NavigationTest, EscapeOrThePadsStartPausesAndResumes) {
  BuildLevel();
  auto& keys = w().world().Get<engine::InputSystem>();
  // Each tap holds the button for one frame and releases it for another, so it counts as a single
  // press.
  const std::function<void()> taps[] = {
      [&] {
        keys.KeyDown(engine::KeyCode::Escape);
        w().Frames(1);
        keys.KeyUp(engine::KeyCode::Escape);
        w().Frames(1);
      },
      [&] {
        keys.PadButtonDown(engine::PadButton::Start);
        w().Frames(1);
        keys.PadButtonUp(engine::PadButton::Start);
        w().Frames(1);
      },
  };
  for (const auto& tap : taps) {
    tap();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(gm().pausePanel->activeSelf());
    // The second tap arrives with the time scale at 0, so the input must still be read while the
    // game is paused.
    tap();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(gm().pausePanel->activeSelf());
  }
}

TEST_F(NavigationTest, ThePadsCameraButtonsSwitchTheViewWhileDriving) {
  BuildLevel();
  CamerFollow* follow = gm().followCamera();
  ASSERT_NE(follow, nullptr);
  follow->mode = CamerFollow::Mode::SmoothFollow;
  auto& keys = w().world().Get<engine::InputSystem>();
  int expected = follow->view;
  for (const engine::PadButton button : {engine::PadButton::Y, engine::PadButton::RightStick}) {
    keys.PadButtonDown(button);
    w().Frames(1);
    keys.PadButtonUp(button);
    w().Frames(1);
    // The views form a ring: after the last one the count returns to 0.
    expected = (expected + 1) % CamerFollow::kViewCount;
    EXPECT_EQ(follow->view, expected);
  }
  gm().Pause();
  keys.PadButtonDown(engine::PadButton::Y);
  w().Frames(1);
  EXPECT_EQ(follow->view, expected) << "no camera switch on the pause screen";
}

TEST_F(NavigationTest, PauseDuringTheReviveOfferKeepsTimeRunning) {
  BuildLevel();
  // These two flags together are the state of a crash with a revive on offer, in which Pause must
  // do nothing.
  gm().gameover = true;
  gm().Savepoint = true;
  gm().Pause();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(gm().pausePanel->activeSelf());
}

// The mode, level and kids flag that a level is left with, and which of the two menu flags Next
// should set; no row expects both.
struct NextCase {
  const char* name;
  int mode;
  int level;
  bool kids;
  bool nextbtn;
  bool levelscomplete;
};

class NextTest : public LevelTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextTest, NextOpensTheLevelListOrTheModePanel) {
  const NextCase& c = GetParam();
  SetPref(PrefKeys::Mode, c.mode);
  SetPref(PrefKeys::LevelNo, c.level);
  // A static that outlives the test, so every row sets it, including those that want it false.
  MainMenu::kidsmode = c.kids;
  BuildLevel();
  gm().Next();
  EXPECT_EQ(MainMenu::nextbtn, c.nextbtn);
  EXPECT_EQ(MainMenu::levelscomplete, c.levelscomplete);
}

// Level 19 in mode 0 and level 9 in kids mode are the last ones, so there Next reports the levels
// as complete instead of asking for the next.
INSTANTIATE_TEST_SUITE_P(Cases, NextTest,
                         ::testing::Values(NextCase{"career5", 0, 5, false, true, false},
                                           NextCase{"career19", 0, 19, false, false, true},
                                           NextCase{"kids9", 2, 9, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, NextAfterAKidsLevelStoresTheFollowingOne) {
  SetPref(PrefKeys::Mode, 2);
  SetPref(PrefKeys::LevelNo, 4);
  MainMenu::kidsmode = true;
  BuildLevel();
  gm().Next();
  // The level after number 4 is stored right away by Next.
  EXPECT_EQ(Pref(PrefKeys::LevelNo), 5);
  EXPECT_TRUE(gm().adscaller->activeSelf());
}

TEST_F(NavigationTest, TakingTheOfferedCarSwapsItInPlaceWithItsCamera) {
  SetPref(PrefKeys::Mode, 1);
  BuildLevel([](GameManager& g) {
    // The parked car on offer; its place at (30, 0, 30) is where another car must stand after the
    // swap.
    g.tempobj = &engine::GameObject::Create("PlayerCar27");
    g.tempobj->transform().SetPosition({30.0f, 0.0f, 30.0f});
  });
  gm().OnVehicle();
  // Moves the driven car to a place of its own, so the checks can tell which position each car
  // took over.
  gm().vehicleObj->transform().SetPosition({7.0f, 1.0f, 8.0f});
  // Counted from zero, so PlayerCar27 is vehicle 26.
  gm().watchvideoCarno = 26;
  gm().Newcarwatchvideoad->SetActive(true);
  Grant(RewardedAdCode::kFreeModeNewCar);
  EXPECT_EQ(gm().currentVehicle, 26);
  EXPECT_EQ(gm().vehicleObj.get(), gm().vehicles[26].get());
  EXPECT_TRUE(gm().vehicles[26]->activeSelf());
  EXPECT_FALSE(gm().vehicles[0]->activeSelf());
  EXPECT_EQ(gm().vehicleObj->transform().position(), engine::Vector3(7.0f, 1.0f, 8.0f));
  // The spot of the car that was taken is filled by the first of threecars, and temp moves on to
  // 1.
  EXPECT_EQ(gm().threecars[0]->transform().position(), engine::Vector3(30.0f, 0.0f, 30.0f));
  EXPECT_EQ(gm().temp, 1);
  // The height and distance belong to the new vehicle. The target has to change too, or the camera
  // would follow the old car, which is now switched off.
  EXPECT_FLOAT_EQ(gm().followCamera()->smoothFollowSettings.height, 2.25f);
  EXPECT_FLOAT_EQ(gm().followCamera()->smoothFollowSettings.distance, 5.5f);
  EXPECT_EQ(gm().followCamera()->target.get(), gm().vehicles[26].get());
  EXPECT_FALSE(gm().Newcarwatchvideoad->activeSelf());
}

}  // namespace
}  // namespace game::test
