/*
 * Checks that a vehicle's saved record survives encoding and a rebuild of the garage, and that it
 * shapes the vehicle the player drives. Building a model reads its record, the Apply and Upgrade
 * calls change and store it, and a second model or a driven vehicle with the same index then shows
 * what was kept. Indices count from 0 but record names from 1, so garage vehicle 2 reads
 * vehicle3Data. A record that is absent or unreadable leaves the scene's own values in place and
 * costs one log line.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/kits/WheeledVehicle.h"
#include "engine/render/Material.h"
#include "engine/storage/DataDirectory.h"
#include "garage/PlayerData.h"
#include "tests/garage/GarageFixture.h"

namespace game::test {
namespace {

using engine::Color;

class VehicleRecordTest : public GarageTest {};

TEST_F(VehicleRecordTest, ARecordRoundTripsAndRefusesDamage) {
  PlayerData d("vehicle7Data", 0.1f, 0.2f, 0.3f);
  d.currentRim = 6;
  d.vinylType = 2;
  d.isLEDLightOn = true;
  d.bodyYPos = 0.2f;
  d.currentEngine = 3;
  const auto bytes = d.Encode();
  EXPECT_EQ(PlayerData::Decode(bytes, "test"), d);

  auto flipped = bytes;
  flipped.back() ^= 0x5a;  // the checksum no longer matches
  EXPECT_FALSE(PlayerData::Decode(flipped, "test"));
  auto cut = bytes;
  // A record that has lost its last four bytes must be refused as a whole, not returned with some
  // fields filled in.
  cut.resize(cut.size() - 4);
  EXPECT_FALSE(PlayerData::Decode(cut, "test"));
}

// What the player paid for is on the model the next time the garage is built.
TEST_F(VehicleRecordTest, AppliedChangesAreBackOnTheModelAfterARestart) {
  {
    VehicleInfo& info = Model(6);
    info.bodyMat->SetColor({0.9f, 0.1f, 0.2f, 1.0f});
    info.ApplyPaint();
    // Mounting only changes what is shown on the wheels; ApplyRim is the step whose result is
    // expected back after the restart.
    info.MountRim(4);
    info.ApplyRim(4);
    // The engine starts at level 1, so two upgrades store level 3, the value read back below.
    info.UpgradeEngine();
    info.UpgradeEngine();
    info.body->transform().SetLocalPosition({0.0f, 0.2f, 0.0f});
    info.ApplyTuning();
    info.ApplyLEDLight();
    // Destroys the whole slot through its root, so nothing of the first model remains to satisfy
    // the checks on the second.
    engine::Object::Destroy(info.gameObject().transform().root().gameObject());
  }
  w.Frames(1);
  // The first build found no record and logged that. Clearing the log makes the final count cover
  // the second build only.
  w.log().Clear();

  VehicleInfo& again = Model(6);
  EXPECT_EQ(again.playerData.currentRim, 4);
  EXPECT_EQ(again.playerData.currentEngine, 3);
  EXPECT_FLOAT_EQ(again.bodyMat->color().r, 0.9f);
  EXPECT_FLOAT_EQ(again.body->transform().localPosition().y, 0.2f);
  EXPECT_TRUE(again.ledLight->activeSelf());
  // The applied rim is mounted, not rim 0, and only one per wheel.
  ASSERT_FALSE(again.wheelTransforms.empty());
  for (const auto& anchor : again.wheelTransforms) EXPECT_EQ(RimsOn(*anchor), 1);
  EXPECT_EQ(w.log().CountContaining("VehicleInfo"), 0);
}

TEST_F(VehicleRecordTest, HidingAndShowingTheModelMountsTheAppliedRimOnce) {
  VehicleInfo& info = Model(0);
  info.ApplyRim(3);
  // Takes the mounted rims off before hiding, so that showing the model has to mount them afresh;
  // the second half of the test leaves this call out.
  info.Delete();
  info.gameObject().SetActive(false);
  info.gameObject().SetActive(true);
  for (const auto& anchor : info.wheelTransforms) EXPECT_EQ(RimsOn(*anchor), 1);
  // Objects marked for destruction go at the end of a frame, so a frame runs before the rims are
  // counted again.
  w.Frames(1);
  // Showing again without Delete replaces the rims instead of stacking a second set.
  info.gameObject().SetActive(false);
  info.gameObject().SetActive(true);
  w.Frames(1);
  for (const auto& anchor : info.wheelTransforms) EXPECT_EQ(RimsOn(*anchor), 1);
}

TEST_F(VehicleRecordTest, AMissingRecordKeepsTheScenesValuesWithOneLine) {
  VehicleInfo& info = Model(2);
  EXPECT_EQ(info.playerData.currentRim, 0);
  EXPECT_EQ(info.playerData.currentEngine, 1);
  EXPECT_EQ(w.log().CountContaining("vehicle3Data"), 1);
}

TEST_F(VehicleRecordTest, AnUnreadableRecordKeepsTheScenesValuesWithOneLine) {
  // The file has to exist before Model is called, because the record is read while the model wakes
  // up.
  std::ofstream(dataDir() / "vehicle4Data") << "not a record";
  VehicleInfo& info = Model(3);
  EXPECT_EQ(info.playerData.currentRim, 0);
  EXPECT_EQ(w.log().CountContaining("vehicle4Data"), 1);
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "vehicle4Data"));  // nothing is lost
}

TEST_F(VehicleRecordTest, TheDrivenVehicleTakesTheLookAndTheUpgrades) {
  {
    VehicleInfo& garage = Model(1);
    garage.bodyMat->SetColor({0.2f, 0.8f, 0.3f, 1.0f});
    garage.ApplyPaint();
    garage.ApplyRim(5);
    for (int i = 0; i < 4; ++i) garage.UpgradeEngine();
  }
  // An untouched build of the same vehicle supplies the baseline engine force. It is read before
  // the record is applied to the second build, so the comparison isolates the effect of the
  // upgrades.
  const PlayerVehicle plain = BuildGarageVehicle(1);
  const float baseForce = plain.physics->def().engineForce;
  const PlayerVehicle driven = BuildGarageVehicle(1);
  VehicleInfo& info = ApplyVehicleRecord(1, *driven.root);
  w.Frames(1);
  EXPECT_GT(driven.physics->def().engineForce, baseForce);
  EXPECT_FLOAT_EQ(info.bodyMat->color().g, 0.8f);
  EXPECT_EQ(info.playerData.currentRim, 5);
  for (const auto& anchor : info.wheelTransforms) EXPECT_EQ(RimsOn(*anchor), 1);
}

TEST_F(VehicleRecordTest, LevelOneEverywhereLeavesTheTuningAlone) {
  engine::WheeledVehicleDef base;
  // Level 1 is the neutral level: upgrades are measured from it, so the definition must come back
  // with its force and grip unchanged.
  const auto same = UpgradedDef(base, PlayerData("vehicle1Data", 1, 1, 1));
  EXPECT_FLOAT_EQ(same.engineForce, base.engineForce);
  EXPECT_FLOAT_EQ(same.grip, base.grip);
  PlayerData maxed("vehicle1Data", 1, 1, 1);
  // Sets the three upgrade levels to 20 at once; engine force must then grow by more than a fifth,
  // while grip only has to rise.
  maxed.currentEngine = maxed.currentTurbo = maxed.currentTires = 20;
  const auto fast = UpgradedDef(base, maxed);
  EXPECT_GT(fast.engineForce, base.engineForce * 1.2f);
  EXPECT_GT(fast.grip, base.grip);
}

}  // namespace
}  // namespace game::test
