/*
 * Tests the once-a-day reward by moving the engine's UTC clock instead of waiting. Make attaches a
 * listener that appends each claimed day to a list, so a test can compare what Claim returned with
 * what listeners received. Every test relies on starting with no claim stored.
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
  DailyRewards& Make() {
    auto& d = engine::GameObject::Create("DailyRewards").AddComponent<DailyRewards>();
    // The listener captures the fixture, so the component must not raise a claim after the fixture
    // is gone.
    d.onClaimPrize.AddListener([this](int day) { claimed.push_back(day); });
    return d;
  }
  std::vector<int> claimed;
};

// Nine rounds show the wrap: after day 7 comes day 1 again. The refused second claim must not
// reach the listener, or the list would hold more than nine entries.
TEST_F(DailyRewardsTest, DaysOneToSevenComeInTurnOncePerDayThenStartAgain) {
  DailyRewards& d = Make();
  for (int day = 1; day <= 9; ++day) {
    ASSERT_TRUE(DailyRewards::CanClaim()) << day;
    EXPECT_TRUE(d.Claim());
    EXPECT_FALSE(d.Claim()) << "twice on day " << day;
    engine::Time::AdvanceUtc(hours(24));
  }
  EXPECT_EQ(claimed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
}

// The limit is inclusive. After 23:59 hours 60 seconds remain, and at exactly 24 hours the claim
// succeeds.
TEST_F(DailyRewardsTest, TheNextDayOpensExactlyTwentyFourHoursLater) {
  DailyRewards& d = Make();
  ASSERT_TRUE(d.Claim());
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
  EXPECT_TRUE(again.Claim());
  EXPECT_EQ(claimed, (std::vector<int>{2}));
}

// With the clock 400 days before the last claim, plain waiting would take 401 days. A claim time
// in the future must therefore count as open.
TEST_F(DailyRewardsTest, AClockSetBackDoesNotLockTheRewardForYears) {
  DailyRewards& d = Make();
  ASSERT_TRUE(d.Claim());
  engine::Time::AdvanceUtc(-hours(24 * 400));
  EXPECT_TRUE(DailyRewards::CanClaim());
  EXPECT_TRUE(d.Claim());
}

}  // namespace
}  // namespace game::test
