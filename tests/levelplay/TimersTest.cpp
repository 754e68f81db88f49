// The level countdown's format and the start countdown.

#include "cameras/CamerFollow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "levelplay/CounterTime.h"
#include "levelplay/TimerCountDown.h"
#include "tests/levelplay/LevelFixture.h"

namespace game::test {
namespace {

struct FormatCase {
  float seconds;
  const char* shown;
};

class TimerFormatTest : public ::testing::TestWithParam<FormatCase> {};

// The halves show the rule: 2.5 goes down to 2 and 3.5 up to 4, both even. Rounding comes before
// the split into minutes, so 59.6 becomes 60 and shows as 01:00, not 00:60.
TEST_P(TimerFormatTest, SecondsRoundHalvesToEvenAndSixtyCarries) {
  EXPECT_EQ(TimerCountDown::Format(GetParam().seconds), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerFormatTest,
                         ::testing::Values(FormatCase{65.4f, "01:05"}, FormatCase{59.6f, "01:00"},
                                           FormatCase{0.4f, "00:00"}, FormatCase{2.5f, "00:02"},
                                           FormatCase{3.5f, "00:04"}, FormatCase{360.0f, "06:00"},
                                           // The time-out frame overshoots below zero.
                                           FormatCase{-0.01f, "00:00"},
                                           FormatCase{-3.7f, "00:00"}));

using CountdownTest = LevelTest;

// Needs a built level, since the camera and the gameplay panel come from its controller. The
// object stays inactive until every field is set, so the counter does not start with a missing
// text or the wrong count. The panel is hidden first so that its return can be seen.
CounterTime& StartCountdown(GameManager& gm, int count) {
  engine::GameObject& object = engine::GameObject::Create("Counter");
  object.SetActive(false);
  CounterTime& counter = object.AddComponent<CounterTime>();
  counter.count = count;
  counter.countDown = &engine::UiFactory::CreateText(object.transform(), "Digits", "3");
  counter.camerFollow = gm.followCamera();
  counter.gamePlayPannel = gm.gameplayPanel;
  gm.gameplayPanel->SetActive(false);
  object.SetActive(true);
  return counter;
}

TEST_F(CountdownTest, ThreeTwoOneGoThenTheControls) {
  BuildLevel();
  CounterTime& counter = StartCountdown(gm(), 3);
  // The extra 0.05 s puts each look just past a tick: "2" at 1.05 s and "GO" at 3.05 s. The
  // controls are still hidden then and are back by 3.3 s.
  w().Seconds(1.05f);
  EXPECT_EQ(counter.countDown->text(), "2");
  w().Seconds(2.0f);
  EXPECT_EQ(counter.countDown->text(), "GO");
  EXPECT_FLOAT_EQ(gm().followCamera()->smoothFollowSettings.heightDamping, 7.0f);
  EXPECT_FALSE(gm().gameplayPanel->activeSelf());
  w().Seconds(0.25f);
  EXPECT_TRUE(gm().gameplayPanel->activeSelf());
  EXPECT_FALSE(counter.countDown->enabled());
}

TEST_F(CountdownTest, CountZeroShowsGoAtOnce) {
  BuildLevel();
  CounterTime& counter = StartCountdown(gm(), 0);
  w().Frames(1);
  EXPECT_EQ(counter.countDown->text(), "GO");
}

TEST_F(CountdownTest, TheClockStopsAtTheFinish) {
  BuildLevel();
  w().Seconds(2.0f);
  // Both the time left and the time used are noted right after the win, so 3 s more of running
  // must change neither.
  gm().win = true;
  TimerCountDown* timer = gm().timerobj->GetComponent<TimerCountDown>();
  const float left = timer->totalTime;
  const int used = timer->endtime;
  w().Seconds(3.0f);
  EXPECT_FLOAT_EQ(timer->totalTime, left);
  EXPECT_EQ(timer->endtime, used);
}

TEST_F(CountdownTest, RunningOutOfTimeFailsTheLevelForThatCause) {
  // The limit is set in the hook passed to BuildLevel, one second for slot 0, and the 1.2 s wait
  // runs just past it. Checking the cause as well tells a time-out from any other failure.
  BuildLevel([](GameManager& g) { g.leveltime[0] = 1.0f; });
  w().Seconds(1.2f);
  EXPECT_TRUE(gm().HasFailed());
  EXPECT_EQ(gm().failCause(), GameManager::FailCause::TimeOut);
}

TEST_F(CountdownTest, AReviveInTheLastSecondsContinuesFromTheNewTime) {
  BuildLevel([](GameManager& g) {
    g.leveltime[0] = 2.0f;
    g.Savepoint = true;
    g.resetpos = &engine::GameObject::Create("SavePoint");
  });
  // Leaves 0.5 s of the 2 s limit. The 40.5 expected after the grant is that rest plus 40, so time
  // is added to what was left and does not replace it.
  w().Seconds(1.5f);
  Grant(7);
  TimerCountDown* timer = gm().timerobj->GetComponent<TimerCountDown>();
  EXPECT_NEAR(timer->totalTime, 40.5f, 0.1f);
  // 2.5 s have now passed, beyond the first limit of 2 s, so a time-out still tied to the old
  // limit would show here.
  w().Seconds(1.0f);
  EXPECT_FALSE(timer->timeOut);
  EXPECT_FALSE(gm().gameOverLatched());
}

}  // namespace
}  // namespace game::test
