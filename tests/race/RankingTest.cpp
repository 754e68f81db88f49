// The live ranking: by distance left, stable for ties, finished racers ahead in crossing order,
// and frozen once the race is decided.

#include <gtest/gtest.h>

#include <vector>

#include "common/GlobalConstant.h"
#include "engine/core/GameObject.h"
#include "race/PlayersRankManager.h"
#include "race/UserInfo.h"
#include "tests/support/TestWorld.h"

namespace game::test {
namespace {

class RankingTest : public ::testing::Test {
 protected:
  /// A racer whose distance the test sets itself (it is never set up, so it keeps it).
  UserInfo& Racer(const char* name, float distance) {
    UserInfo& racer = engine::GameObject::Create(name).AddComponent<UserInfo>();
    racer.SetEnabled(false);  // no set-up, no measuring: the test moves it
    racer._remainDistance = distance;
    ranks.AllPlayer.push_back(&racer);
    return racer;
  }

  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const auto& racer : ranks.AllPlayer) names.push_back(racer->name());
    return names;
  }

  engine::test::TestWorld world;
  PlayersRankManager& ranks =
      engine::GameObject::Create("Ranks").AddComponent<PlayersRankManager>();
};

using Names = std::vector<std::string>;

TEST_F(RankingTest, CloserToTheFinishRanksAheadAndTiesKeepTheirOrder) {
  Racer("far", 300.0f);
  Racer("tieA", 120.0f);
  Racer("near", 40.0f);
  Racer("tieB", 120.0f);
  world.Frames(1);
  EXPECT_EQ(Order(), (Names{"near", "tieA", "tieB", "far"}));
  world.Frames(5);
  EXPECT_EQ(Order(), (Names{"near", "tieA", "tieB", "far"}));
}

TEST_F(RankingTest, ARacerThatCrossedStaysAheadOfEveryoneStillRacing) {
  UserInfo& winner = Racer("winner", 10.0f);
  UserInfo& second = Racer("second", 20.0f);
  Racer("chaser", 30.0f);
  winner.finishOrder = 0;
  second.finishOrder = 1;
  // Driven on past the line, they are further from the finish point than the chaser.
  winner._remainDistance = 80.0f;
  second._remainDistance = 60.0f;
  world.Frames(1);
  EXPECT_EQ(Order(), (Names{"winner", "second", "chaser"}));
}

TEST_F(RankingTest, TheDecidingFrameRanksOnceMoreThenTheOrderIsKept) {
  UserInfo& player = Racer("player", 50.0f);
  UserInfo& rival = Racer("rival", 40.0f);
  world.Frames(1);
  EXPECT_EQ(Order(), (Names{"rival", "player"}));
  // The player crosses first; the same frame decides the race.
  player.finishOrder = 0;
  player._remainDistance = 0.0f;
  GlobalConstant::isGameSuccess = true;
  world.Frames(1);
  EXPECT_EQ(Order(), (Names{"player", "rival"}));
  rival.finishOrder = 1;
  rival._remainDistance = -500.0f;
  player._remainDistance = 900.0f;
  player.finishOrder = -1;
  world.Frames(10);
  EXPECT_EQ(Order(), (Names{"player", "rival"}));
}

TEST_F(RankingTest, ARacerWhoseObjectIsGoneLeavesTheList) {
  Racer("stays", 10.0f);
  UserInfo& gone = Racer("gone", 5.0f);
  engine::Object::Destroy(gone.gameObject());
  world.Frames(2);
  EXPECT_EQ(Order(), (Names{"stays"}));
  EXPECT_EQ(ranks.PlayerIndex(), 0);
}

}  // namespace
}  // namespace game::test
