// Every item kind of the registry builds a tagged object at its pose; anything else is refused.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "tests/levelplay/TriggerFixture.h"

namespace game::test {
namespace {

TEST_F(TriggerTest, EveryKindOfTheRegistryBuildsAnObjectWithAVolumeAtItsPose) {
  BuildLevel();
  for (const ItemKind& kind : ItemKinds()) {
    const std::string tag(kind.tag);
    SCOPED_TRACE(tag);
    GameObject* item = Item(tag, 100.0f);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().parent(), &track->transform());
    EXPECT_NEAR(item->transform().position().z, 100.0f, 0.01f);
    if (kind.builder != ItemBuilder::CheckpointGate) {
      EXPECT_EQ(item->tag(), tag);
    }
    if (kind.builder != ItemBuilder::PointerTarget) {
      EXPECT_NE(item->GetComponent<engine::Collider>(), nullptr);
    }
  }
  EXPECT_EQ(world.log().CountContaining("Unknown track item tag"), 0);
}

TEST_F(TriggerTest, AnUnknownTagGivesOneLogLineAndNoObject) {
  BuildLevel();
  EXPECT_EQ(Item("Rnig", 0.0f), nullptr);
  // The builder once took a capitalised gate that every check refused; one table now says.
  EXPECT_EQ(Item("Checkpoint", 0.0f), nullptr);
  EXPECT_EQ(world.log().Count("Unknown track item tag \"Rnig\""), 1);
}

TEST_F(TriggerTest, TheSizeExtraSizesTheTriggerVolume) {
  BuildLevel();
  const ItemExtras extras{{"size", engine::Vector3(3.0f, 4.0f, 5.0f)}};
  GameObject* zone = Item("Reset", 0.0f, &extras);
  ASSERT_NE(zone, nullptr);
  auto* box = zone->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), engine::Vector3(3.0f, 4.0f, 5.0f));
}

}  // namespace
}  // namespace game::test
