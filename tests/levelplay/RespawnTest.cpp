// Falls respawn at the last respawn point (or the level start), hurdles end the run or, after a
// save point, offer the revive; "Reset" volumes send the vehicle back to the start marker.

#include <gtest/gtest.h>

#include "levelplay/CheckPointController.h"
#include "tests/levelplay/TriggerFixture.h"

namespace game::test {
namespace {

// Height to which the tests drop the car. The "Set" volumes are 10 high and centred 5 below it, so
// they reach from -30 up to -20 and the car meets their top.
constexpr float kFallY = -20.0f;

// No respawn point has been passed, so the start pose is the fallback. The body is kinematic right
// after the move, which keeps the old fall speed from carrying on at the new place.
TEST_F(TriggerTest, FallBeforeAnyRespawnPointGoesBackToTheLevelStart) {
  BuildLevel(0, 2);
  const ItemExtras size{{"size", engine::Vector3(200, 10, 400)}};
  track->transform().SetPosition({0, 0, 0});
  Item("Set", 0.0f, &size)->transform().SetPosition({0, kFallY - 5, 0});
  DriveTo(10.0f, kFallY);
  EXPECT_EQ(car->transform().position(), startPose->transform().position());
  EXPECT_TRUE(body->isKinematic());
  world.Seconds(0.15f);
  EXPECT_FALSE(body->isKinematic()) << "the body is released 0.1 s after the respawn";
}

TEST_F(TriggerTest, AfterARespawnNearByTheCameraIsBehindTheCarAtOnce) {
  // Put back only a few metres away and turned round: too near to look like a jump.
  BuildLevel(0, 2);
  follow->target = car;
  follow->smoothFollowSettings.distance = 6.0f;
  // The start pose is only 4 m from where the car will fall, at z = 8, and turned by 180 degrees,
  // so the camera has to change sides although the car hardly moves.
  startPose->transform().SetPositionAndRotation({0, 1, 4}, engine::Quaternion::Euler(0, 180, 0));
  car->transform().SetPosition({0, 1, 0});
  // Lets the camera settle on the -z side first; otherwise it might already stand where the test
  // expects it after the respawn.
  world.Seconds(2.0f);  // chasing a car facing +z
  const ItemExtras size{{"size", engine::Vector3(200, 10, 400)}};
  // The volume is put around the car's own height, so the respawn is triggered without a drop that
  // would move the camera.
  Item("Set", 0.0f, &size)->transform().SetPosition({0, 1, 8});
  car->transform().SetPosition({0, 1, 8});
  // Two frames are too few for a smoothed chase to swing round, so the camera must have been
  // placed directly.
  world.Frames(2);
  ASSERT_EQ(car->transform().position(), startPose->transform().position());
  const Vector3 behind = mainCamera->transform().position() - car->transform().position();
  EXPECT_NEAR(behind.z, 6.0f, 0.3f) << "behind a car that now faces -z";
  EXPECT_NEAR(behind.x, 0.0f, 0.3f);
}

// Each point passed replaces the one before and is hidden, so the fall at z = 60 leads back to the
// second, at z = 40.
TEST_F(TriggerTest, FallAfterRespawnPointsGoesToTheLastOnePassed) {
  BuildLevel(0, 2);
  GameObject* first = Item("positions", 0.0f);
  GameObject* second = Item("positions", 40.0f);
  const ItemExtras size{{"size", engine::Vector3(200, 10, 400)}};
  Item("Set", 0.0f, &size)->transform().SetPosition({0, kFallY - 5, 0});
  DriveTo(0.0f);
  DriveTo(40.0f);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(respawn->objpos.get(), second);
  DriveTo(60.0f, kFallY);
  EXPECT_EQ(car->transform().position(), second->transform().position());
}

TEST_F(TriggerTest, KidsFallGoesBackToTheKidsStartOfTheLevel) {
  BuildLevel(2, 1);
  MainMenu::kidsmode = true;
  GameObject& kidsStarts = GameObject::Create("KidsStarts");
  for (int i = 0; i < 2; ++i) {
    GameObject& pose = GameObject::Create("KidsStart");
    pose.transform().SetParent(&kidsStarts.transform(), false);
    // The poses differ in x, 0 and 7, so the expected (7, 1, -30) proves that the pose of level 1
    // was used and not the first one.
    pose.transform().SetPosition({static_cast<float>(i) * 7.0f, 1, -30});
  }
  gm->vehiclePosKidsmode = &kidsStarts;
  const ItemExtras size{{"size", engine::Vector3(200, 10, 400)}};
  Item("Set", 0.0f, &size)->transform().SetPosition({0, kFallY - 5, 0});
  DriveTo(10.0f, kFallY);
  EXPECT_EQ(car->transform().position(), Vector3(7, 1, -30));
}

TEST_F(TriggerTest, FallWithoutAStartPoseStaysPutWithOneLine) {
  BuildLevel(0, 4);
  // Cleared only after the level is built, so just the lookup at the respawn finds the list empty.
  gm->vehiclePos.clear();
  const ItemExtras size{{"size", engine::Vector3(200, 10, 400)}};
  Item("Set", 0.0f, &size)->transform().SetPosition({0, kFallY - 5, 0});
  DriveTo(10.0f, kFallY);
  EXPECT_EQ(car->transform().position(), Vector3(0, kFallY, 10));
  // One line is expected although the car stays inside the volume. The body must still be released
  // afterwards, or the vehicle would remain frozen.
  EXPECT_EQ(world.log().CountContaining("moneyadd: no respawn pose for level 4"), 1);
  world.Seconds(0.15f);
  EXPECT_FALSE(body->isKinematic());
}

TEST_F(TriggerTest, FallIsIgnoredOnceTheLevelIsWon) {
  BuildLevel();
  const ItemExtras size{{"size", engine::Vector3(200, 10, 400)}};
  Item("Set", 0.0f, &size)->transform().SetPosition({0, kFallY - 5, 0});
  // Set before the car enters the volume, so the fall finds the level already won and leaves the
  // car where it is.
  gm->win = true;
  DriveTo(10.0f, kFallY);
  EXPECT_EQ(car->transform().position(), Vector3(0, kFallY, 10.0f));
}

TEST_F(TriggerTest, HurdleWithoutSavePointStopsTheCameraAndFailsAfterTheDelay) {
  BuildLevel();
  follow->target = car;
  Item("Hardle", 0.0f);
  DriveTo(0.0f);
  EXPECT_TRUE(gm->gameover);
  EXPECT_FALSE(follow->target);
  EXPECT_FALSE(gm->HasFailed());
  world.Seconds(1.4f);
  EXPECT_FALSE(gm->HasFailed());
  world.Seconds(0.2f);
  EXPECT_TRUE(gm->HasFailed());
  EXPECT_EQ(gm->failCause(), GameManager::FailCause::Hurdle);
  EXPECT_FALSE(gm->WatchVideoAdPanel->activeSelf());
}

// A save point turns the hurdle from an end into a pause: the body is frozen and the video panel
// shown, but gameover stays false so that the run can go on.
TEST_F(TriggerTest, HurdleAfterASavePointOffersTheRevive) {
  BuildLevel();
  GameObject* save = Item("Reset1", 0.0f);
  Item("Hardle", 40.0f);
  DriveTo(0.0f);
  EXPECT_TRUE(gm->Savepoint);
  EXPECT_EQ(gm->resetpos.get(), save);
  EXPECT_FALSE(save->transform().GetChild(0)->gameObject().activeSelf());
  DriveTo(40.0f);
  EXPECT_TRUE(gm->WatchVideoAdPanel->activeSelf());
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(gm->gameover);
  EXPECT_TRUE(pickups->oncetime1);
  // Backs off and hits the hurdle again, to show that the flag set by the first hit still stands.
  DriveTo(30.0f);
  DriveTo(40.0f);
  EXPECT_TRUE(pickups->oncetime1) << "a second hurdle before the revive changes nothing";

  // The revive puts the car at the save point, clears the flag and releases the body; with any of
  // these left out the run could not continue normally.
  gm->ResetGame();
  EXPECT_EQ(car->transform().position(), save->transform().position());
  EXPECT_FALSE(pickups->oncetime1);
  EXPECT_FALSE(body->isKinematic());
}

// This volume uses the controller's start markers and not the start pose that falls go back to, so
// the marker gets a position of its own to tell the two apart.
TEST_F(TriggerTest, ResetVolumeSendsTheVehicleToTheStartMarker) {
  BuildLevel();
  GameObject& starts = GameObject::Create("StartPoints");
  GameObject& marker = GameObject::Create("Start0");
  marker.transform().SetParent(&starts.transform(), false);
  marker.transform().SetPosition({5, 2, -80});
  gm->startPointPositions = &starts;
  Item("Reset", 0.0f);
  DriveTo(0.0f);
  EXPECT_EQ(car->transform().position(), Vector3(5, 2, -80));
}

TEST_F(TriggerTest, RaceVehicleDroppingOnTheFloorReturnsToItsLastCheckpointStopped) {
  BuildLevel();
  auto& race = car->AddComponent<CheckPointController>();
  // Starts at another pose, so finding the gate here later shows that driving through it updated
  // the checkpoint.
  race.lastChcekPoint = startPose;
  GameObject& gate = GameObject::Create("RaceGate");
  gate.SetTag("CheckPoints");
  gate.transform().SetPosition({0, 0, 30});
  gate.transform().SetEulerAngles({0, 90, 0});
  auto& box = gate.AddComponent<engine::BoxCollider>();
  box.SetSize({12, 6, 2});
  box.SetIsTrigger(true);
  GameObject& floor = GameObject::Create("Floor");
  floor.SetTag("floor");
  floor.transform().SetPosition({0, kFallY, 0});
  auto& slab = floor.AddComponent<engine::BoxCollider>();
  // The slab is 4 thick around -20, from -22 to -18, so a car put at the fall height is inside it.
  slab.SetSize({400, 4, 400});
  slab.SetIsTrigger(true);

  DriveTo(30.0f);
  EXPECT_EQ(race.lastChcekPoint.get(), &gate);
  // A fall speed is given on purpose; without it the final check for a stopped vehicle could pass
  // with nothing having been reset.
  body->SetVelocity({0, -30, 0});
  DriveTo(50.0f, kFallY);
  EXPECT_EQ(car->transform().position(), gate.transform().position());
  EXPECT_LT(body->velocity().magnitude(), 0.01f);
}

}  // namespace
}  // namespace game::test
