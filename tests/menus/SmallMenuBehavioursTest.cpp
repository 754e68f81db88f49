/*
 * Tests three small menu scripts: the achievements list with its badge, the in-app review prompt
 * and the button that shows a random child. They share one pattern: set up preferences, service
 * results or children first, then let the script start, because each reads its surroundings as it
 * wakes. Achievements react within the call, while the review prompt and the random button need
 * simulated frames or seconds to pass.
 */
#include <string>

#include <gtest/gtest.h>

#include "common/DatabaseManager.h"
#include "common/PrefKeys.h"
#include "engine/core/World.h"
#include "engine/sdk/ReviewManager.h"
#include "menus/AchievementsManager.h"
#include "menus/InAppReview.h"
#include "menus/Randomizers.h"
#include "tests/menus/MenuFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class AchievementsTest : public MenuTest {
 protected:
  // The object is inactive while the component is added, so the manager does not start before its
  // badge and entries are in place. The test switches it on once the preferences are written.
  AchievementsManager& Make() {
    GameObject& object = GameObject::Create("Achievements");
    object.SetActive(false);
    auto& m = object.AddComponent<AchievementsManager>();
    m.notification = Object("Badge", false);
    // Entries are addressed by a zero-based index that matches the number in the preference keys,
    // and each pays 500 coins.
    for (int i = 0; i < kAchievementCount; ++i) {
      m.achievements.push_back(
          {Object("Claim", false), Object("Claimed", false), Object("Tick", false), 500});
    }
    return m;
  }
};

TEST_F(AchievementsTest, TheBadgeStaysUntilTheLastWaitingAchievementIsClaimed) {
  PlayerPrefs::SetInt(PrefKeys::AchievementAvailable(1), 1);
  PlayerPrefs::SetInt(PrefKeys::AchievementAvailable(5), 1);
  PlayerPrefs::SetInt(PrefKeys::Coins, 10);
  // The balance is held both in the preferences and in the database object, so both start at 10. A
  // claim must raise both: 10 to 510 after the first.
  DatabaseManager::instance->coins = 10;
  AchievementsManager& m = Make();
  m.gameObject().SetActive(true);
  EXPECT_TRUE(m.notification->activeSelf());
  EXPECT_EQ(m.achievementavailable, 2);
  EXPECT_TRUE(m.achievements[1].claimButton->activeSelf());
  EXPECT_FALSE(m.achievements[0].claimButton->activeSelf());

  m.ClaimAchievement(1);
  EXPECT_TRUE(m.notification->activeSelf());
  EXPECT_EQ(m.achievementavailable, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 510);
  EXPECT_EQ(DatabaseManager::instance->coins, 510);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::AchievementClaimed(1)), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::AchievementAvailable(1)), 0);
  EXPECT_TRUE(m.achievements[1].tick->activeSelf());

  // The second claim brings the coins to 1010 and the waiting count to none, which is when the
  // badge goes out.
  m.ClaimAchievement(5);
  EXPECT_FALSE(m.notification->activeSelf());
  m.ClaimAchievement(5);  // a claimed entry pays once
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 1010);
}

TEST_F(AchievementsTest, AClaimedEntryShowsItsMarksWhateverItsAvailableKeyHolds) {
  PlayerPrefs::SetInt(PrefKeys::AchievementClaimed(3), 1);
  // Both keys are set on purpose. The claimed key wins: the marks show, the claim button stays
  // hidden and the entry does not light the badge.
  PlayerPrefs::SetInt(PrefKeys::AchievementAvailable(3), 1);
  AchievementsManager& m = Make();
  m.gameObject().SetActive(true);
  EXPECT_TRUE(m.achievements[3].tick->activeSelf());
  EXPECT_TRUE(m.achievements[3].claimedImage->activeSelf());
  EXPECT_FALSE(m.achievements[3].claimButton->activeSelf());
  EXPECT_FALSE(m.notification->activeSelf());
}

// Scripted results for the two stages of a prompt. A failed request never reaches the launch, so
// it expects 0 launches; a launch that fails has still been tried and counts as 1.
struct ReviewCase {
  const char* name;
  engine::ReviewErrorCode request, launch;
  const char* line;  // the last log line of the prompt
  int launches;
};

void PrintTo(const ReviewCase& c, std::ostream* os) {
  *os << c.name;
}

class InAppReviewTest : public MenuTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(InAppReviewTest, AsksEveryTimeAndLogsAFailureByName) {
  const ReviewCase& c = GetParam();
  auto& service = w.world().Get<engine::ReviewService>();
  // Results are set before the component exists, because the prompt begins on its own once the
  // component is added.
  service.requestResult = c.request;
  service.launchResult = c.launch;
  auto& review = GameObject::Create("LevelCompletePanel").AddComponent<InAppReview>();
  w.Frames(5);
  EXPECT_TRUE(w.log().Contains("requestFlowOperationRoutine"));
  EXPECT_TRUE(w.log().Contains(c.line));
  EXPECT_EQ(service.launches(), c.launches);
  EXPECT_FALSE(review.IsTryingToAskForReview);
  // Switching the object off and on starts a second prompt, whatever the outcome of the first, so
  // the service must have seen two requests.
  review.gameObject().SetActive(false);
  review.gameObject().SetActive(true);
  w.Frames(5);
  EXPECT_EQ(service.requests(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, InAppReviewTest,
    ::testing::Values(ReviewCase{"shown", engine::ReviewErrorCode::NoError,
                                 engine::ReviewErrorCode::NoError, "launchFlowOperationRoutine", 1},
                      ReviewCase{"requestFails", engine::ReviewErrorCode::StoreNotFound,
                                 engine::ReviewErrorCode::NoError,
                                 "review info error: StoreNotFound", 0},
                      ReviewCase{"launchFails", engine::ReviewErrorCode::NoError,
                                 engine::ReviewErrorCode::ErrorLaunchingFlow,
                                 "review launch error: ErrorLaunchingFlow", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, ARandomButtonAlwaysShowsExactlyOneChild) {
  GameObject& parent = GameObject::Create("Buttons");
  // Kept inactive until the three children are attached, so that the script has something to
  // choose from when it wakes.
  parent.SetActive(false);
  for (int i = 0; i < 3; ++i) {
    GameObject::Create("Child").transform().SetParent(&parent.transform(), false);
  }
  parent.AddComponent<ShowRandomButton>();
  parent.SetActive(true);
  for (int step = 0; step < 4; ++step) {
    int shown = 0;
    // Each active child adds one. Which child is shown is random, so only the number is checked,
    // at about 0, 5.1, 10.2 and 15.3 s.
    for (auto* child : parent.transform().children()) shown += child->gameObject().activeSelf();
    EXPECT_EQ(shown, 1) << step;
    w.Seconds(5.1f);
  }
}

}  // namespace
}  // namespace game::test
