// Checkpoint gates count once each, light the next gate, and the last one wins — except in free
// mode and once the run is lost.

#include <gtest/gtest.h>

#include <vector>

#include "levelplay/checkpoint.h"
#include "tests/levelplay/TriggerFixture.h"

namespace game::test {
namespace {

class CheckpointTest : public TriggerTest {
 protected:
  /// Three gates 30 m apart, chained as the track builder chains them.
  void BuildGates(int mode) {
    BuildLevel(mode, 0, 3);
    for (int i = 0; i < 3; ++i) {
      const ItemExtras extras{{"index", static_cast<double>(i)}, {"count", 3.0}};
      gates.push_back(Item("checkpoint", 30.0f * static_cast<float>(i), &extras));
    }
    // A second pass, because a gate can only point to the marker of the next one once that gate
    // exists. The last gate has no follower and its slot is left alone.
    for (int i = 0; i + 1 < 3; ++i) {
      Gate(i).Checkpoints[1] =
          gates[static_cast<std::size_t>(i) + 1]->transform().Find("Marker")->gameObject();
    }
  }
  checkpoint& Gate(int i) {
    return *gates[static_cast<std::size_t>(i)]->GetComponent<checkpoint>();
  }
  // Slot 0 holds the gate's own marker and slot 1 the marker of the gate after it.
  bool Lit(int i) { return Gate(i).Checkpoints[0]->activeSelf(); }

  // Filled in driving order by BuildGates, which must run before Gate or Lit is used.
  std::vector<GameObject*> gates;
};

TEST_F(CheckpointTest, GatesCountOnceLightTheNextAndTheLastWins) {
  BuildGates(0);
  EXPECT_TRUE(Lit(0));
  EXPECT_FALSE(Lit(1));
  DriveTo(0.0f);
  EXPECT_EQ(gm->CollectCheckPoint, 1);
  EXPECT_FALSE(Lit(0));
  EXPECT_TRUE(Lit(1));
  // The car has to leave the gate first, so that coming back is a new entry.
  DriveTo(-10.0f);
  DriveTo(0.0f);
  EXPECT_EQ(gm->CollectCheckPoint, 1) << "a gate passed twice counts once";

  DriveTo(30.0f);
  EXPECT_FALSE(gm->win);
  DriveTo(60.0f);
  EXPECT_EQ(gm->CollectCheckPoint, 3);
  EXPECT_TRUE(gm->win);
  EXPECT_TRUE(Gate(2).particles->activeSelf());
  EXPECT_EQ(gates[2]->transform().localScale(), Vector3::zero());
  // The win is still pending as a delayed call at this point, although the manager's flag is
  // already set.
  EXPECT_TRUE(Gate(2).IsInvoking("win"));
}

TEST_F(CheckpointTest, FreeModeOnlyAdvancesTheMarkers) {
  BuildGates(1);
  // Visits the gates at 0, 30 and 60 m in order.
  for (int i = 0; i < 3; ++i) DriveTo(30.0f * static_cast<float>(i));
  EXPECT_EQ(gm->CollectCheckPoint, 3);
  EXPECT_FALSE(gm->win);
  EXPECT_FALSE(Gate(2).IsInvoking("win"));
}

TEST_F(CheckpointTest, LastGateAfterAFailLeavesTheFailStanding) {
  BuildGates(0);
  DriveTo(0.0f);
  DriveTo(30.0f);
  // Failing between the second and third gate still lets the third one count, but it must not set
  // the win.
  gm->MissionFail();
  DriveTo(60.0f);
  EXPECT_EQ(gm->CollectCheckPoint, 3);
  EXPECT_FALSE(gm->win);
  EXPECT_TRUE(gm->HasFailed());
}

TEST_F(CheckpointTest, LastGateDuringTheHurdleWindowDoesNotWin) {
  BuildGates(0);
  DriveTo(0.0f);
  DriveTo(30.0f);
  // Placed between the gates at 30 and 60 m, so the last gate is reached after gameover is set but
  // before the delayed fail arrives.
  Item("Hardle", 45.0f);
  DriveTo(45.0f);
  ASSERT_TRUE(gm->gameover);
  DriveTo(60.0f);
  EXPECT_FALSE(gm->win);
  world.Seconds(1.6f);
  EXPECT_TRUE(gm->HasFailed());
}

}  // namespace
}  // namespace game::test
