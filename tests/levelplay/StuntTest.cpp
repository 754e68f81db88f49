// Stunt zones turn, slow and fling the vehicle under the stunt camera; a slow zone shows the
// stunt camera once and destroys it, after which stunts and the blast carry on without it.

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "tests/levelplay/TriggerFixture.h"

namespace game::test {
namespace {

// One orientation has many Euler triples, such as -90 and 270 degrees about y, so comparing the
// three numbers could fail on equal rotations. Both sides become quaternions, and the single angle
// between them must stay under half a degree.
void ExpectEuler(const Vector3& actual, const Vector3& expected) {
  const engine::Quaternion a = engine::Quaternion::Euler(actual.x, actual.y, actual.z);
  const engine::Quaternion e = engine::Quaternion::Euler(expected.x, expected.y, expected.z);
  EXPECT_LT(engine::Quaternion::Angle(a, e), 0.5f) << "rotation differs";
}

TEST_F(TriggerTest, StuntInLevelFiveTurnsSlowsThenLandsUprightAndFlingsAlongTheTrack) {
  BuildLevel(0, 5);
  Item("Move", 0.0f);
  DriveTo(0.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "moneyadd runs first and must not undo it";
  EXPECT_TRUE(stuntCamera->activeSelf());
  EXPECT_EQ(orbit->Player.get(), car);
  EXPECT_FLOAT_EQ(stuntCamera->GetComponent<engine::Camera>()->fieldOfView(), 125.0f);
  EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezeRotation);
  EXPECT_FLOAT_EQ(body->drag(), 1.25f);
  ExpectEuler(car->transform().eulerAngles(), {0, -90, 90});
  EXPECT_FALSE(nitroButton->interactable());

  // The two waits bracket the release. At time scale 0.5, 6.9 s real is 3.45 s of game time, just
  // short of 3.5, and the next 0.2 s brings it to 3.55.
  world.Seconds(6.9f);
  EXPECT_TRUE(stuntCamera->activeSelf()) << "3.5 s of half-speed time is 7 s real";
  world.Seconds(0.2f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(stuntCamera->activeSelf());
  EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::None);
  EXPECT_TRUE(nitroButton->interactable());
  world.Frames(2);
  // The zone's track runs along +z: the fling carries the car on along it, on its wheels.
  EXPECT_GT(body->velocity().z, 1.0f);
  EXPECT_NEAR(body->velocity().x, 0.0f, 0.5f);
  EXPECT_GT(car->transform().up().y, 0.99f);
}

TEST_F(TriggerTest, TheFlingFollowsTheZonesHeadingWhereverTheTrackRuns) {
  BuildLevel(0, 13);  // the upside-down stunt: the hardest to land
  // All headings share one level and one car, so each pass must undo the last: the car goes back
  // to z -20 with its rotation reset, and its velocity is cleared so the earlier fling cannot
  // count towards this one.
  for (const float heading : {0.0f, 90.0f, 200.0f}) {
    SCOPED_TRACE(heading);
    GameObject* zone = Item("Move", 0.0f);
    // Item builds every zone with an identity rotation, so the heading is applied afterwards,
    // while the car is still away from the zone.
    zone->transform().SetRotation(engine::Quaternion::Euler(0, heading, 0));
    car->transform().SetPositionAndRotation({0, 1, -20}, engine::Quaternion::identity());
    body->SetVelocity(Vector3::zero());
    world.Frames(2);
    DriveTo(0.0f);
    // 6.0 s real is 3 s of game time, still inside the stunt; the 1.1 s after it passes the 7 s
    // mark.
    world.Seconds(6.0f);
    EXPECT_LT(car->transform().up().y, 0.0f) << "still held upside down";
    world.Seconds(1.1f);
    world.Frames(2);
    const Vector3 along = zone->transform().forward();
    EXPECT_GT(Vector3::Dot(body->velocity(), along), 1.0f);
    // The cross product of two unit vectors has the sine of their angle as its length, so 0.05
    // allows about 3 degrees off the track. It is also near zero for a car flung backwards, which
    // the dot product above rules out.
    EXPECT_NEAR(Vector3::Cross(body->velocity().normalized(), along).magnitude(), 0.0f, 0.05f);
    EXPECT_GT(car->transform().up().y, 0.99f);
    EXPECT_GT(Vector3::Dot(car->transform().forward(), along), 0.99f);
    // The next pass builds its zone at the same spot, so this one has to be gone first or the car
    // would meet both.
    engine::Object::Destroy(zone);
    world.Frames(1);
  }
}

TEST_F(TriggerTest, StuntZoneInAnEvenLevelOnlyGreysTheNitroButton) {
  BuildLevel(0, 2);
  Item("Move", 0.0f);
  // DriveTo changes only the position, so a different rotation afterwards could come only from the
  // zone.
  const engine::Quaternion before = car->transform().rotation();
  DriveTo(0.0f);
  EXPECT_FALSE(nitroButton->interactable());
  EXPECT_FALSE(stuntCamera->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(car->transform().rotation(), before);
}

// One expected row of the level table. fieldOfView counts only where stunt is true; the other rows
// hold a 0 that is not compared.
struct StuntRow {
  int level;
  bool stunt;
  float fieldOfView;
  Vector3 fling;
};

class StuntTableTest : public ::testing::TestWithParam<StuntRow> {};

TEST_P(StuntTableTest, LevelPicksItsRowAndFling) {
  const StuntRow& row = GetParam();
  camerhight::Stunt stunt{};
  // An assertion, not an expectation: if the level is wrongly given or denied a stunt, the fields
  // below mean nothing.
  ASSERT_EQ(camerhight::StuntForLevel(row.level, stunt), row.stunt);
  if (row.stunt) {
    EXPECT_EQ(stunt.fieldOfView, row.fieldOfView);
  }
  // Checked for rows without a stunt as well: levels 0 and 20 still answer with a fling,
  // backwards.
  EXPECT_EQ(camerhight::FlingForLevel(row.level), row.fling);
}

INSTANTIATE_TEST_SUITE_P(Levels, StuntTableTest,
                         ::testing::Values(StuntRow{0, false, 0, Vector3::back()},
                                           StuntRow{1, true, 90, Vector3::back()},
                                           StuntRow{3, true, 90, Vector3::back()},
                                           StuntRow{5, true, 125, Vector3::left()},
                                           StuntRow{7, true, 125, Vector3::left()},
                                           StuntRow{9, true, 120, Vector3::forward()},
                                           StuntRow{13, true, 130, Vector3::back()},
                                           StuntRow{19, true, 120, Vector3::forward()},
                                           StuntRow{20, false, 0, Vector3::back()}),
                         [](const auto& info) {
                           // Test names must be unique and made of letters and digits, so a level
                           // may appear only once in the rows above.
                           return "Level" + std::to_string(info.param.level);
                         });

TEST_F(TriggerTest, SlowZoneShowsTheStuntCameraOnceThenDestroysIt) {
  BuildLevel(0, 1);
  Item("Slow", 0.0f);
  DriveTo(0.0f);
  EXPECT_TRUE(slow->slowmotion);
  EXPECT_TRUE(stuntCamera->activeSelf());
  EXPECT_EQ(orbit->Player.get(), car);
  // Unlike a stunt zone, this one leaves the time scale at 1, so the 2.8 s that follow are the
  // same in game time and real time.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  world.Seconds(2.8f);
  EXPECT_FALSE(slow->slowmotion);
  // The controller's reference is asked, not the fixture's stuntCamera: that is a raw pointer
  // which keeps the old address after the object is destroyed and must not be followed from here
  // on.
  EXPECT_FALSE(gm->camerroate) << "the stunt camera is gone";
  EXPECT_FALSE(slow->enabled());
}

TEST_F(TriggerTest, StuntAfterTheCameraIsGoneStillTurnsAndFlings) {
  BuildLevel(0, 1);
  Item("Slow", 0.0f);
  Item("Move", 40.0f);
  DriveTo(0.0f);
  world.Seconds(2.8f);
  // Makes sure the camera is really gone; otherwise the stunt below would run with it and prove
  // nothing about its absence.
  ASSERT_FALSE(gm->camerroate);
  DriveTo(40.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezeRotation);
  world.Seconds(7.1f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::None);
}

TEST_F(TriggerTest, BlastWithoutAStuntCameraStillFailsTheLevel) {
  BuildLevel(0, 1);
  Item("Slow", 0.0f);
  DriveTo(0.0f);
  world.Seconds(2.8f);
  ASSERT_FALSE(gm->camerroate);
  gm->blasteffect();
  EXPECT_TRUE(gm->gameover);
  // The blast raises gameover at once, while the failure itself is looked for only after this
  // wait.
  world.Seconds(3.1f);
  EXPECT_TRUE(gm->HasFailed());
}

}  // namespace
}  // namespace game::test
