// Every item tag of a level file builds a tagged object at its pose; anything else is refused.

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "tests/levelplay/TriggerFixture.h"

namespace game::test {
namespace {

// The fixed list catches a tag that disappears from TrackItemTags, while the second loop runs over
// TrackItemTags itself and so also builds tags that the list does not name.
TEST_F(TriggerTest, EveryKnownTagBuildsAnObjectWithAVolumeAtItsPose) {
  BuildLevel();
  const std::vector<std::string_view> tags = TrackItemTags();
  for (const char* expected :
       {"Ring",   "Ring1",     "BigRing", "100Coins",   "Ball",       "Helicopter", "Dancing",
        "Ground", "Set",       "Hardle",  "Reset",      "Reset1",     "positions",  "Move",
        "Slow",   "Enter",     "Exit",    "roof",       "FinishLine", "NewCar",     "EndPoint",
        "Nitor",  "AutoNitro", "Nos",     "checkpoint", "pointer"}) {
    EXPECT_NE(std::find(tags.begin(), tags.end(), expected), tags.end()) << expected;
  }
  for (const std::string_view tag : tags) {
    SCOPED_TRACE(std::string(tag));
    GameObject* item = Item(std::string(tag), 100.0f);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().parent(), &track->transform());
    EXPECT_NEAR(item->transform().position().z, 100.0f, 0.01f);
    // Both spellings of the checkpoint tag are exempt: the object built for them need not carry
    // the requested tag.
    if (tag != "checkpoint" && tag != "Checkpoint") {
      EXPECT_EQ(item->tag(), tag);
    }
    // A pointer is the one item allowed to have no collider.
    if (tag != "pointer") {
      EXPECT_NE(item->GetComponent<engine::Collider>(), nullptr);
    }
  }
  // Checked after the loop, so it covers every tag built above.
  EXPECT_EQ(world.log().CountContaining("Unknown track item tag"), 0);
}

// The two failures end differently. An unknown tag yields null, while a malformed size is reported
// and the item is still built. Both log counts are exact, so a repeated message fails too.
TEST_F(TriggerTest, UnknownTagOrBadSizeGivesOneLogLine) {
  BuildLevel();
  EXPECT_EQ(Item("Rnig", 0.0f), nullptr);
  EXPECT_EQ(world.log().Count("Unknown track item tag \"Rnig\""), 1);
  nlohmann::json bad{{"size", {1, "two", 3}}};
  EXPECT_NE(Item("Set", 0.0f, &bad), nullptr);
  EXPECT_EQ(world.log().CountContaining("\"size\" must be three positive numbers"), 1);
}

}  // namespace
}  // namespace game::test
