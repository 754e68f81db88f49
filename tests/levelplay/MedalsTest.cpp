// Medal times follow the level's author time; a finish keeps the best time and raises, never
// lowers, the medal stored for the level.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "levelplay/Medals.h"
#include "levelplay/PersonalBest.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// One row of the table below: a finish time and the medal it should earn.
struct MedalCase {
  float seconds;
  Medal medal;
};

// The limits are the author time multiplied by 1.1, 1.25 and 1.4, which for 20 s gives 22, 25 and
// 28 s.
TEST(Medals, TimesFromAnAuthorTimeOfTwentySeconds) {
  const std::optional<MedalTimes> times = MedalTimesFor(20.0f);
  ASSERT_TRUE(times);
  EXPECT_FLOAT_EQ(times->author, 20.0f);
  EXPECT_FLOAT_EQ(times->gold, 22.0f);
  EXPECT_FLOAT_EQ(times->silver, 25.0f);
  EXPECT_FLOAT_EQ(times->bronze, 28.0f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A limit belongs to its own medal: 20.0 is still Author and 22.0 still Gold, while 20.05 has
  // already dropped to Gold. A negative time or NaN earns nothing, although -1 is below every
  // limit.
  const MedalCase cases[] = {
      {12.0f, Medal::Author}, {20.0f, Medal::Author},  {20.05f, Medal::Gold},
      {22.0f, Medal::Gold},   {24.99f, Medal::Silver}, {27.99f, Medal::Bronze},
      {28.01f, Medal::None},  {-1.0f, Medal::None},    {nan, Medal::None},
  };
  for (const MedalCase& c : cases) EXPECT_EQ(MedalFor(c.seconds, *times), c.medal) << c.seconds;
}

// Each limit is rounded up from the raw author time, not from the rounded one: 19.31 * 1.1 =
// 21.241 gives 21.3, whereas 19.4 * 1.1 = 21.34 would have given 21.4.
TEST(Medals, AuthorTimesRoundUpToATenthAndZeroMeansNoMedals) {
  const std::optional<MedalTimes> times = MedalTimesFor(19.31f);
  ASSERT_TRUE(times);
  EXPECT_FLOAT_EQ(times->author, 19.4f);
  EXPECT_FLOAT_EQ(times->gold, 21.3f);  // 21.241 up
  // Zero and infinity yield an empty optional rather than limits, so callers must test the result
  // before using it.
  EXPECT_FALSE(MedalTimesFor(0.0f));
  EXPECT_FALSE(MedalTimesFor(std::numeric_limits<float>::infinity()));
}

// Author is the top, so it has no next medal and the optional is empty. A stored integer outside
// the known medals, such as 7 or -1, reads as None instead of being cast blindly.
TEST(Medals, EachMedalLeadsToTheNextAndStoredValuesAreChecked) {
  EXPECT_EQ(NextMedal(Medal::None), Medal::Bronze);
  EXPECT_EQ(NextMedal(Medal::Gold), Medal::Author);
  EXPECT_FALSE(NextMedal(Medal::Author));
  EXPECT_EQ(StoredMedal(3), Medal::Gold);
  EXPECT_EQ(StoredMedal(7), Medal::None);
  EXPECT_EQ(StoredMedal(-1), Medal::None);
}

class PersonalBestTest : public ::testing::Test {
 protected:
  // An author time of 40 s puts gold at 44, silver at 50 and bronze at 56 s; the finish times in
  // the tests below are chosen around these limits.
  PersonalBestTest()
      : canvas(engine::UiFactory::CreateCanvas("Canvas")),
        best(engine::GameObject::Create("Level").AddComponent<PersonalBest>()) {
    best.mode = 0;
    best.level = 4;
    best.authorTime = 40.0f;
    best.bestText = engine::UiFactory::CreateText(canvas.transform(), "Best", "", 30);
    best.medalText = engine::UiFactory::CreateText(canvas.transform(), "Medal", "", 30);
  }
  static int Stored(const std::string& key) { return engine::PlayerPrefs::GetInt(key); }

  // Declared before the references so that it is constructed first: the canvas and the level
  // object are created inside this world.
  engine::test::TestWorld w;
  engine::GameObject& canvas;
  PersonalBest& best;
};

// The three finishes share one store, so each step builds on the record left by the one before.
TEST_F(PersonalBestTest, AFasterFinishIsKeptAndTheMedalNeverDrops) {
  best.Finished(49.0f);  // silver (50.0)
  // Times are stored as whole milliseconds, since the pref is an integer: 49.0 s becomes 49000.
  EXPECT_EQ(Stored(PrefKeys::BestTime(0, 4)), 49000);
  EXPECT_EQ(StoredMedal(Stored(PrefKeys::BestMedal(0, 4))), Medal::Silver);
  EXPECT_EQ(best.bestText->text(), "NEW BEST");
  EXPECT_EQ(best.medalText->text(), "SILVER MEDAL  ·  GOLD AT 44.0 s");

  // 43.5 s is within the 44 s for gold but misses the author time of 40 s.
  best.Finished(43.5f);  // gold
  EXPECT_EQ(Stored(PrefKeys::BestTime(0, 4)), 43500);
  EXPECT_EQ(StoredMedal(Stored(PrefKeys::BestMedal(0, 4))), Medal::Gold);

  best.Finished(60.0f);  // no medal: the best and the medal stay
  EXPECT_EQ(Stored(PrefKeys::BestTime(0, 4)), 43500);
  EXPECT_EQ(StoredMedal(Stored(PrefKeys::BestMedal(0, 4))), Medal::Gold);
  // The two texts differ in what they describe: the first shows the stored best, the second the
  // medal of this run and the next one to aim for.
  EXPECT_EQ(best.bestText->text(), "43.50 s");
  EXPECT_EQ(best.medalText->text(), "NO MEDAL  ·  BRONZE AT 56.0 s");
  EXPECT_EQ(w.log().CountContaining("PersonalBest: mode 0 level 4 finished in 60.00 s, best "
                                    "43.50 s, medal none"),
            1);
  EXPECT_EQ(Stored(PrefKeys::BestTime(0, 5)), 0) << "other levels keep their own records";
}

// With no author time there are no limits to compare with, so the medal stays 0 and its text
// empty, while the time is recorded as usual.
TEST_F(PersonalBestTest, ALevelWithoutAnAuthorTimeKeepsTimesButNoMedals) {
  best.authorTime = 0.0f;
  best.Finished(30.0f);
  EXPECT_EQ(Stored(PrefKeys::BestTime(0, 4)), 30000);
  EXPECT_EQ(Stored(PrefKeys::BestMedal(0, 4)), 0);
  EXPECT_EQ(best.medalText->text(), "");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Career medals are stored under mode 0 and kids medals under mode 2. The kids levels get Author
// to show that a medal above gold counts as gold too.
void StoreGoldEverywhere() {
  for (int level = 0; level < kCareerLevelCount; ++level) {
    engine::PlayerPrefs::SetInt(PrefKeys::BestMedal(0, level), static_cast<int>(Medal::Gold));
  }
  for (int level = 0; level < kKidsLevelCount; ++level) {
    engine::PlayerPrefs::SetInt(PrefKeys::BestMedal(2, level), static_cast<int>(Medal::Author));
  }
}

TEST_F(PersonalBestTest, GoldOnTheLastLevelMakesTheAllGoldAchievementClaimable) {
  StoreGoldEverywhere();
  // 99 is no known medal and reads as None, so this one level is enough to break the full set.
  engine::PlayerPrefs::SetInt(PrefKeys::BestMedal(2, 9), 99);  // damaged: no medal
  EXPECT_FALSE(GoldOnEveryLevel());
  StoreGoldEverywhere();
  // Level 4 is the one the fixture finishes, so it is now the only level short of gold and the
  // next finishes decide the outcome.
  engine::PlayerPrefs::SetInt(PrefKeys::BestMedal(0, 4), static_cast<int>(Medal::Bronze));
  const std::string available = PrefKeys::AchievementAvailable(kAllGoldAchievement);

  best.Finished(49.0f);  // silver: one level short
  EXPECT_EQ(Stored(available), 0);
  best.Finished(43.5f);  // gold
  EXPECT_TRUE(GoldOnEveryLevel());
  EXPECT_EQ(Stored(available), 1);
  EXPECT_EQ(w.log().Count("PersonalBest: gold on every level"), 1);

  // Once claimed it never comes back.
  engine::PlayerPrefs::SetInt(available, 0);
  engine::PlayerPrefs::SetInt(PrefKeys::AchievementClaimed(kAllGoldAchievement), 1);
  // Lowering the medal makes the next finish a fresh gold that completes the set again, so it is
  // the claimed flag that keeps the achievement from returning.
  engine::PlayerPrefs::SetInt(PrefKeys::BestMedal(0, 4), static_cast<int>(Medal::Silver));
  best.Finished(43.0f);
  EXPECT_EQ(Stored(available), 0);
}

}  // namespace
}  // namespace game
