// The outcome of a level: completion with its count-up and payout, the double reward, failing,
// and the rule that a failed level stays failed.

#include <nlohmann/json.hpp>

#include "ads/RewardedAdCodes.h"
#include "common/DatabaseManager.h"
#include "common/PrefKeys.h"
#include "engine/core/BuildSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "levelplay/TimerCountDown.h"
#include "tests/levelplay/LevelFixture.h"

namespace game::test {
namespace {

using OutcomeTest = LevelTest;

std::string TextOf(const engine::Handle<engine::Text>& text) {
  return text->text();
}

// The highest unlocked level and the level being completed, both counted from zero, with the
// unlock value and achievement flags expected afterwards.
struct UnlockCase {
  const char* name;
  int unlocked;
  int level;
  int expected;
  bool achievement4;
  bool achievement6;
};

class UnlockTest : public LevelTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, CompletingTheHighestLevelUnlocksTheNextOnce) {
  const UnlockCase& c = GetParam();
  // Both values are stored before BuildLevel, so the level starts with them.
  SetPref(PrefKeys::ModeLevelsUnlocked(0), c.unlocked);
  SetPref(PrefKeys::LevelNo, c.level);
  BuildLevel();
  gm().MissionComplete();
  EXPECT_EQ(Pref(PrefKeys::ModeLevelsUnlocked(0)), c.expected);
  EXPECT_EQ(Pref(PrefKeys::AchievementAvailable(4)), c.achievement4 ? 1 : 0);
  EXPECT_EQ(Pref(PrefKeys::AchievementAvailable(6)), c.achievement6 ? 1 : 0);
}

// Completing level 5 when 5 is the highest raises it to 6, replaying level 3 with 6 unlocked
// changes nothing, and level 19 is the top, so it never becomes 20. In these rows achievement 4
// comes with level 3 and achievement 6 with level 13.
INSTANTIATE_TEST_SUITE_P(Cases, UnlockTest,
                         ::testing::Values(UnlockCase{"highest", 5, 5, 6, true, false},
                                           UnlockCase{"older", 6, 3, 6, true, false},
                                           UnlockCase{"top", 19, 19, 19, true, true},
                                           UnlockCase{"fourth", 3, 3, 4, true, false},
                                           UnlockCase{"first", 0, 0, 1, false, false},
                                           UnlockCase{"fourteenth", 13, 13, 14, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutcomeTest, CompleteCountsRingsAndRewardButPaysOnlyTheReward) {
  SetPref(PrefKeys::Coins, 5000);
  BuildLevel();
  // Each ring adds 100 to the total on screen, so 7 rings and the reward of 300 show 1000, yet
  // only the 300 is added to the 5000 coins.
  gm().CollectCoins = 7;
  gm().MissionComplete();
  EXPECT_FALSE(gm().gameplayPanel->activeSelf());
  // The panel follows the completion after a delay, and 1.9 s is still too early for it.
  w().Seconds(1.9f);
  EXPECT_FALSE(gm().missionCompletePanel->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return gm().missionCompletePanel->activeSelf(); }));
  EXPECT_EQ(TextOf(gm().rewardtex), "300");
  EXPECT_EQ(TextOf(gm().coinscollectreward), "7");
  // The payout comes at the end of the count-up, so a changed balance also means that the full
  // total is on screen.
  ASSERT_TRUE(RunUntil([&] { return Pref(PrefKeys::Coins) != 5000; }));
  EXPECT_EQ(TextOf(gm().totallevelsreward), "1000");
  EXPECT_EQ(Pref(PrefKeys::Coins), 5300);
  EXPECT_EQ(DatabaseManager::instance->coins, 5300);
  const engine::AnalyticsEvent* event = analytics().Last("LevelComplete");
  ASSERT_NE(event, nullptr);
  // The event carries the balance after the payout, not the amount earned.
  EXPECT_EQ(event->params.Find("Coins")->asInt(), 5300);
  // The buttons appear one after another once the coins are paid; 2.6 s later the last of them
  // must be there.
  EXPECT_FALSE(gm().button[2]->activeSelf());
  w().Seconds(2.6f);
  for (const auto& b : gm().button) EXPECT_TRUE(b->activeSelf());
}

TEST_F(OutcomeTest, DoubleRewardIsCreditedAtTheGrantAndCountsOnFromTheShownTotal) {
  SetPref(PrefKeys::Coins, 5000);
  BuildLevel();
  gm().CollectCoins = 7;
  gm().MissionComplete();
  ASSERT_TRUE(RunUntil([&] { return gm().button[2]->activeSelf(); }));
  ASSERT_EQ(Pref(PrefKeys::Coins), 5300);
  gm().DoubleReward();
  EXPECT_EQ(Pref(PrefKeys::DoubleReward), 1);
  // The grant adds the whole total shown, rings included: 5300 + 1000 = 6300.
  Grant(RewardedAdCode::kDoubleReward);
  // Leaving now keeps the coins: they were stored with the grant.
  EXPECT_EQ(Pref(PrefKeys::Coins), 6300);
  EXPECT_EQ(DatabaseManager::instance->coins, 6300);
  EXPECT_FALSE(gm().button[2]->activeSelf());
  // Two frames in, the number must lie strictly between 1000 and 2000, which shows that the count
  // goes on from the old total instead of restarting or jumping to the end.
  w().Frames(2);
  const int shown = std::stoi(TextOf(gm().totallevelsreward));
  EXPECT_GT(shown, 1000);
  EXPECT_LT(shown, 2000);
  ASSERT_TRUE(RunUntil([&] { return TextOf(gm().totallevelsreward) == "2000"; }));
  // Leaves time after the second count-up to show that its end does not pay a second time.
  w().Seconds(1.0f);
  EXPECT_EQ(Pref(PrefKeys::Coins), 6300);
}

TEST_F(OutcomeTest, WithoutIterationsTheCountUpShowsTheWholeAmountAtOnce) {
  // With no steps to divide the amount into, one frame must be enough to show 300 + 2 * 100 = 500.
  BuildLevel([](GameManager& g) { g.numOfiteration = 0; });
  gm().CollectCoins = 2;
  gm().MissionComplete();
  ASSERT_TRUE(RunUntil([&] { return gm().missionCompletePanel->activeSelf(); }));
  w().Frames(1);
  EXPECT_EQ(TextOf(gm().totallevelsreward), "500");
}

TEST_F(OutcomeTest, TimeOutReportsTimeOverAndACrashReportsTheTrack) {
  // One second on the clock makes the level fail by running out of time, with no call to
  // MissionFail.
  BuildLevel([](GameManager& g) { g.leveltime[0] = 1.0f; });
  ASSERT_TRUE(RunUntil([&] { return gm().missionFailPanel->activeSelf(); }));
  const engine::AnalyticsEvent* fail = analytics().Last("LevelFail");
  ASSERT_NE(fail, nullptr);
  EXPECT_EQ(fail->params.Find("Reason")->asString(), "Time Over");
}

TEST_F(OutcomeTest, AFailWithTimeLeftReportsTheVehicleDownFromTheTrack) {
  BuildLevel();
  gm().MissionFail();
  ASSERT_TRUE(RunUntil([&] { return gm().missionFailPanel->activeSelf(); }));
  EXPECT_EQ(analytics().Last("LevelFail")->params.Find("Reason")->asString(),
            "Vehicle Down From Track");
  // A completion after the fail is ignored; the 3 s wait is longer than the panel needs after a
  // real completion.
  gm().MissionComplete();
  w().Seconds(3.0f);
  EXPECT_FALSE(gm().missionCompletePanel->activeSelf());
}

TEST_F(OutcomeTest, AFailedLevelIsNeverTurnedIntoAWin) {
  BuildLevel([](GameManager& g) {
    // With a save point and a reset position in place a revive would normally work, so it is the
    // fail alone that blocks the grant below.
    g.Savepoint = true;
    g.resetpos = &engine::GameObject::Create("SavePoint");
  });
  gm().WatchVideoAdPanel->SetActive(true);
  gm().MissionFail();
  EXPECT_TRUE(gm().HasFailed());
  EXPECT_TRUE(gm().gameover);
  EXPECT_FALSE(gm().WatchVideoAdPanel->activeSelf());
  // A late finish and a late revive grant arrive after the fail.
  gm().win = true;
  Grant(RewardedAdCode::kRevive);
  ASSERT_TRUE(RunUntil([&] { return gm().missionFailPanel->activeSelf(); }));
  // Longer than the four seconds a finish takes from the flag to completion, so a win that was
  // merely delayed would show up.
  w().Seconds(6.0f);
  EXPECT_TRUE(gm().missionFailPanel->activeSelf());
  EXPECT_FALSE(gm().missionCompletePanel->activeSelf());
  EXPECT_FALSE(gm().gameplayPanel->activeSelf());
  EXPECT_FALSE(gm().finalcar->activeSelf());
  EXPECT_EQ(analytics().Count("LevelComplete"), 0);
}

TEST_F(OutcomeTest, TheFinishShowsTheShowcaseAfterOneSecondAndCompletesThreeSecondsLater) {
  BuildLevel();
  gm().OnVehicle();
  // Setting the flag is enough, as the manager picks it up in the next frame.
  gm().win = true;
  w().Frames(1);
  EXPECT_FALSE(gm().gameplayPanel->activeSelf());
  w().Seconds(0.9f);
  EXPECT_FALSE(gm().finalcar->activeSelf());
  // Brackets the one-second delay: nothing at 0.9 s, and the swap from driven car to showcase by
  // 1.1 s.
  w().Seconds(0.2f);
  EXPECT_TRUE(gm().finalcar->activeSelf());
  EXPECT_FALSE(gm().vehicleObj->activeSelf());
  EXPECT_FALSE(gm().gameOverLatched());
  // Brings the time to about 4.1 s, just past the one second plus three.
  w().Seconds(3.0f);
  EXPECT_TRUE(gm().gameOverLatched());
}

TEST_F(OutcomeTest, KeyPCompletesALevelOnlyInDeveloperMode) {
  BuildLevel();
  auto& keys = w().world().Get<engine::InputSystem>();
  keys.KeyDown(engine::KeyCode::P);
  w().Frames(2);
  // The key is released for a frame so that the second KeyDown counts as a new press.
  keys.KeyUp(engine::KeyCode::P);
  w().Frames(1);
  EXPECT_FALSE(gm().gameOverLatched());
  engine::BuildSettings::Set("developer.enabled", true);
  keys.KeyDown(engine::KeyCode::P);
  w().Frames(2);
  EXPECT_TRUE(gm().gameOverLatched());
}

TEST_F(OutcomeTest, GameTimeAddsOnlySecondsNotCountedBefore) {
  BuildLevel();
  w().Seconds(10.0f);
  gm().MissionFail();
  ASSERT_TRUE(RunUntil([&] { return gm().missionFailPanel->activeSelf(); }));
  const int afterFail = Pref(PrefKeys::GameTime);
  // The upper bound leaves up to two seconds for the fail panel to appear.
  EXPECT_GE(afterFail, 10);
  EXPECT_LE(afterFail, 12);
  w().Seconds(5.0f);
  // Destroying the manager stores the rest of the time. Only the 5 new seconds may be added;
  // counting the whole run again would give 25 or more.
  engine::Object::Destroy(gm().gameObject());
  w().Frames(1);
  EXPECT_GE(Pref(PrefKeys::GameTime), 15);
  EXPECT_LE(Pref(PrefKeys::GameTime), 17);
}

}  // namespace
}  // namespace game::test
