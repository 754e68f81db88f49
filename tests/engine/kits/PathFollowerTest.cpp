/*
 * Runs a PathFollower along short paths with known lengths and compares its position with distance
 * = speed × time. The helper places an object on the first point, sets speed and end behaviour and
 * hands over the path; the world's frames then do the moving. Tolerances on the moving checks are
 * a little over one frame's travel, since a timed run may come out a frame off.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/kits/PathFollower.h"
#include "engine/math/Mathf.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_LT(Vector3::Distance(actual, expected), tolerance) << actual << " vs " << expected;
}

class PathFollowerTest : public ::testing::Test {
 protected:
  PathFollower& Follower(std::vector<Vector3> path, float speed,
                         PathFollower::EndOfPath end = PathFollower::EndOfPath::Stop) {
    GameObject& object = GameObject::Create("runner");
    // SetPath starts from the point nearest the object, so placing it on the first point makes the
    // distance begin at 0. The path must not be empty, and it is read here before being moved away
    // below.
    object.transform().SetPosition(path.front());
    auto& follower = object.AddComponent<PathFollower>();
    follower.endOfPath = end;
    follower.speed = speed;
    follower.SetPath(std::move(path));
    return follower;
  }

  TestWorld world_;
};

TEST_F(PathFollowerTest, CoversHundredMetresAtTwentyInFiveSeconds) {
  // Bent path: 60 m along x, then 40 m along z.
  auto& follower = Follower({{0, 0, 0}, {60, 0, 0}, {60, 0, 40}}, 20.0f);
  ASSERT_FLOAT_EQ(follower.length(), 100.0f);
  int frames = 0;
  // The limit of 400 frames makes a follower that never finishes fail the test instead of hanging
  // it.
  while (!follower.finished() && frames < 400) {
    world_.Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 300, 1);  // 5 s of 1/60 s frames
  ExpectNear(follower.transform().position(), {60, 0, 40});
  world_.Frames(30);
  ExpectNear(follower.transform().position(), {60, 0, 40});  // stays at the end
}

TEST_F(PathFollowerTest, MovesByArcLengthAcrossCorners) {
  auto& follower = Follower({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, 6.0f);
  world_.Seconds(2.0f);  // 12 m: 2 m past the corner
  // One frame at 6 m/s is 0.1 m, which the tolerance of 0.11 just covers.
  ExpectNear(follower.transform().position(), {10, 0, 2}, 0.11f);
  EXPECT_NEAR(follower.distanceTravelled, 12.0f, 0.11f);
}

TEST_F(PathFollowerTest, PauseHoldsAndResumeAndChangeSpeedContinue) {
  auto& follower = Follower({{0, 0, 0}, {0, 0, 100}}, 10.0f);
  world_.Seconds(1.0f);
  const Vector3 held = follower.transform().position();
  follower.Pause();
  world_.Seconds(1.0f);
  ExpectNear(follower.transform().position(), held);
  follower.Resume();
  follower.ChangeSpeed(20.0f);
  world_.Seconds(1.0f);
  // Only the last second counts, at the new speed: 20 m from where it was held. The paused second
  // is not caught up.
  EXPECT_NEAR(follower.transform().position().z, held.z + 20.0f, 0.4f);
}

TEST_F(PathFollowerTest, DisabledFollowerStaysPut) {
  auto& follower = Follower({{0, 0, 0}, {0, 0, 100}}, 10.0f);
  follower.SetEnabled(false);
  world_.Seconds(1.0f);
  ExpectNear(follower.transform().position(), {0, 0, 0});
  follower.SetEnabled(true);
  world_.Seconds(1.0f);
  // 10 m, not 20: the second spent disabled is lost, and the follower goes on from where it stood.
  EXPECT_NEAR(follower.transform().position().z, 10.0f, 0.4f);
}

TEST_F(PathFollowerTest, LoopWrapsThroughTheClosingSegment) {
  // A 40 m square lap.
  auto& follower = Follower({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, 8.0f,
                            PathFollower::EndOfPath::Loop);
  // Three sides are given by the points, and Loop adds the fourth from the last point back to the
  // first.
  EXPECT_FLOAT_EQ(follower.length(), 40.0f);
  world_.Seconds(4.5f);  // 36 m: on the closing segment, 6 m from its start
  // The closing side runs from z = 10 down to 0, so 6 m along it is z = 4.
  ExpectNear(follower.transform().position(), {0, 0, 4}, 0.15f);
  world_.Seconds(1.0f);  // 44 m: round again, 4 m along the first side
  ExpectNear(follower.transform().position(), {4, 0, 0}, 0.15f);
  EXPECT_FALSE(follower.finished());
}

TEST_F(PathFollowerTest, Full3DOrientationFacesAlongThePathAndNoneKeepsRotation) {
  // Climbing at 45° towards +z.
  auto& facing = Follower({{0, 0, 0}, {0, 10, 10}}, 5.0f);
  facing.orientation = PathFollower::Orientation::Full3D;
  auto& plain = Follower({{0, 0, 0}, {0, 10, 10}}, 5.0f);
  // Turned to face +x, across the path, so any turning by the follower would show. Its orientation
  // is left at the default.
  plain.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  world_.Seconds(1.0f);
  ExpectNear(facing.transform().forward(), Vector3{0, 1, 1}.normalized());
  ExpectNear(plain.transform().forward(), {1, 0, 0});
}

TEST_F(PathFollowerTest, StartsAtThePointNearestTheObject) {
  GameObject& object = GameObject::Create("runner");
  object.transform().SetPosition({3, 0, 50});
  auto& follower = object.AddComponent<PathFollower>();
  follower.SetPath({{0, 0, 0}, {0, 0, 100}});
  // No frame has run, so SetPath itself finds the start: (3, 0, 50) is nearest to the path at z =
  // 50, 50 m along.
  EXPECT_NEAR(follower.distanceTravelled, 50.0f, 1e-3f);
}

TEST_F(PathFollowerTest, WaypointObjectsAreFollowedWhereTheyAreNow) {
  GameObject& path = GameObject::Create("path");
  for (float z : {0.0f, 10.0f, 20.0f}) {
    GameObject& point = GameObject::Create("node");
    point.transform().SetParent(&path.transform());
    point.transform().SetPosition({0, 0, z});
  }
  GameObject& object = GameObject::Create("runner");
  auto& follower = object.AddComponent<PathFollower>();
  follower.endOfPath = PathFollower::EndOfPath::Stop;
  // Fast enough to cover the path of about 21 m well within the second, so the object ends on the
  // last waypoint.
  follower.speed = 100.0f;
  follower.SetPath(path);
  // The follower must read the waypoint objects again after SetPath. With positions copied at that
  // time it would end at y = 0.
  path.transform().GetChild(2)->SetPosition({0, 5, 20});  // moved after the path was given
  world_.Seconds(1.0f);
  ExpectNear(object.transform().position(), {0, 5, 20});
}

TEST_F(PathFollowerTest, TooShortPathsDoNothing) {
  auto& follower = Follower({{1, 2, 3}}, 10.0f);
  // A single point has no segment to move along, so the follower must keep still and report length
  // 0.
  world_.Seconds(0.5f);
  ExpectNear(follower.transform().position(), {1, 2, 3});
  EXPECT_FLOAT_EQ(follower.length(), 0.0f);
}

}  // namespace
}  // namespace engine::test
