/*
 * Moves the UTC clock by hand and checks when a daily claim pays and which day it pays for. Each
 * paying claim reaches a listener that appends the day to a list, so a test can compare both the
 * returned answer and the days paid. The reward state lives in stored preferences and not in the
 * component, which lets several components in one test stand for several starts of the menu.
 */
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "menus/DailyRewards.h"
#include "tests/menus/MenuFixture.h"

namespace game::test {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

class DailyRewardsTest : public MenuTest {
 protected:
  // All components made in a test write to the same list, so a payment by any of them is seen.
  DailyRewards& Make() {
    auto& d = engine::GameObject::Create("DailyRewards").AddComponent<DailyRewards>();
    d.onClaimPrize.AddListener([this](int day) { claimed.push_back(day); });
    return d;
  }
  std::vector<int> claimed;
};

TEST_F(DailyRewardsTest, DaysOneToSevenComeInTurnOncePerDayThenStartAgain) {
  DailyRewards& d = Make();
  // Nine days run past the end of the cycle: days 8 and 9 pay as 1 and 2.
  for (int day = 1; day <= 9; ++day) {
    ASSERT_TRUE(DailyRewards::CanClaim()) << day;
    EXPECT_TRUE(d.Claim());
    EXPECT_FALSE(d.Claim()) << "twice on day " << day;
    engine::Time::AdvanceUtc(hours(24));
  }
  EXPECT_EQ(claimed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
}

TEST_F(DailyRewardsTest, TheNextDayOpensExactlyTwentyFourHoursLater) {
  DailyRewards& d = Make();
  ASSERT_TRUE(d.Claim());
  // One minute short of the full day leaves exactly 60 s. The minute added below lands on 24 h
  // itself, which already counts as open.
  engine::Time::AdvanceUtc(hours(23) + minutes(59));
  EXPECT_FALSE(DailyRewards::CanClaim());
  EXPECT_EQ(DailyRewards::SecondsUntilNextClaim(), 60);
  EXPECT_FALSE(d.Claim());
  engine::Time::AdvanceUtc(minutes(1));
  EXPECT_TRUE(d.Claim());
  EXPECT_EQ(claimed, (std::vector<int>{1, 2}));
}

TEST_F(DailyRewardsTest, TheStateSurvivesARestartOfTheMenu) {
  Make().Claim();
  // A new menu scene: a new component reads the same stored state.
  claimed.clear();
  DailyRewards& again = Make();
  EXPECT_FALSE(again.Claim());
  engine::Time::AdvanceUtc(hours(25));
  // Pays day 2, so the new component carries on the stored count and does not begin again at day
  // 1.
  EXPECT_TRUE(again.Claim());
  EXPECT_EQ(claimed, (std::vector<int>{2}));
}

// A clock earlier than the last claim counts the next day from now: setting it back neither
// pays again nor locks the reward until the old stamp comes round.
TEST_F(DailyRewardsTest, AClockEarlierThanTheLastClaimOpensTheNextDayADayLater) {
  struct Case {
    const char* name;
    hours shift;  // applied to the clock after the claim
  };
  const Case cases[] = {
      {"set back an hour", -hours(1)},
      {"set back 400 days", -hours(24 * 400)},
      {"ahead by three years at the claim, then put right", -hours(24 * 365 * 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Wiping the preferences starts each case at day 1. The clock is not put back between cases,
    // which does no harm because only shifts from the claim matter.
    engine::PlayerPrefs::DeleteAll();
    claimed.clear();
    DailyRewards& d = Make();
    ASSERT_TRUE(d.Claim());
    engine::Time::AdvanceUtc(c.shift);
    EXPECT_FALSE(d.Claim());
    // A full day of 86400 s whatever the shift. Counted from the old stamp, an hour back would
    // leave 25 h and 400 days back would leave 401 days.
    EXPECT_EQ(DailyRewards::SecondsUntilNextClaim(), 24 * 3600);
    engine::Time::AdvanceUtc(hours(23) + minutes(59));
    EXPECT_FALSE(d.Claim());
    engine::Time::AdvanceUtc(minutes(1));
    EXPECT_TRUE(d.Claim());
    EXPECT_EQ(claimed, (std::vector<int>{1, 2}));
  }
}

TEST_F(DailyRewardsTest, SettingTheClockBackBeforeEveryStartNeverPaysAgain) {
  ASSERT_TRUE(Make().Claim());
  for (int start = 0; start < 8; ++start) {
    // The steps add up, so every start sees a clock earlier than the start before it, 8 h behind
    // the claim by the last one.
    engine::Time::AdvanceUtc(-hours(1));
    EXPECT_FALSE(Make().Claim()) << "start " << start;
  }
  EXPECT_EQ(claimed, (std::vector<int>{1}));
}

}  // namespace
}  // namespace game::test
