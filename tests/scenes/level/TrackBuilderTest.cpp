/*
 * Lays out and builds tracks from small JSON levels and checks them against distances worked out
 * by hand. The TrackPath tests stay with pure geometry: Parse gives a LevelData, LayOutTrack turns
 * it into frames along the road, and FrameAt or MakeCentreLine is sampled at a distance in metres.
 * The BuiltLevel tests pass the same data to BuildTrack inside a TestWorld, then search the scene
 * for colliders, tags and poses or let the autopilot drive a car. Autopilot::requested is static
 * and has to be set before BuildTrack, which decides then whether the level gets an autopilot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/kits/VehicleBuilder.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "levelplay/Autopilot.h"
#include "levelplay/TrackCentreLine.h"
#include "scenes/level/LevelChecks.h"
#include "scenes/level/TrackBuilder.h"
#include "scenes/level/TrackPath.h"
#include "tests/scenes/level/LevelTestSupport.h"
#include "tests/support/TestWorld.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {
namespace {

using engine::Vector3;

// A level that fails to parse records a test failure with the parser's error and yields an empty
// LevelData, so the caller runs on without dereferencing a missing level.
LevelData Parse(const nlohmann::json& json, int mode = 0, int index = 5) {
  LevelLoadResult result = ParseLevel(json, "test.json", mode, index);
  EXPECT_TRUE(result.level) << result.error;
  return result.level ? *result.level : LevelData{};
}

// Degrees from +z towards +x, hence x before z in atan2: forward (0, 0, 1) gives 0, (1, 0, 0)
// gives 90, and a right turn counts as positive.
float Heading(const Vector3& forward) {
  return std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
}

TEST(TrackPath, CentreLineIsContinuousAndEndsWhereTheSegmentsSay) {
  const LevelData level = Parse(test::MinimalLevel());
  const std::vector<TrackFrame> frames = LayOutTrack(level);
  ASSERT_GT(frames.size(), 10u);
  for (std::size_t i = 1; i < frames.size(); ++i) {
    const float step = Vector3::Distance(frames[i].position, frames[i - 1].position);
    // The step is a straight-line distance in three dimensions, so a break between two segments,
    // sideways or in height, shows up as a step that is too long. Distances must also rise
    // strictly: two frames at the same distance would fail.
    EXPECT_LE(step, 2.2f) << "at " << frames[i].distance;
    EXPECT_GT(frames[i].distance, frames[i - 1].distance);
  }
  EXPECT_FLOAT_EQ(frames.back().distance, 140.0f);
  // One 45° right curve: the track ends heading 45°, and 1 m lower (ramp +2, gap −1).
  EXPECT_NEAR(Heading(frames.back().forward), 45.0f, 0.5f);
  // The 2 m climb less the 1 m drop leaves the end 1 m above the level's origin.
  EXPECT_NEAR(frames.back().position.y - level.origin.y, 1.0f, 1e-3f);
  // The arc keeps its length: the chord of a 40 m, 45° arc is 2R sin(22.5°).
  const float radius = 40.0f / (45.0f * 3.14159265f / 180.0f);
  // The curve runs from 50 m to 90 m. Its radius is 40 / 0.785, about 50.9 m, so the chord comes
  // to about 38.98 m; a curve laid out with a 40 m chord instead would miss by a metre, far
  // outside the 5 cm allowed.
  const TrackFrame a = FrameAt(frames, 50.0f), b = FrameAt(frames, 90.0f);
  EXPECT_NEAR(Vector3::Distance(a.position, b.position),
              2.0f * radius * std::sin(22.5f * 3.14159265f / 180.0f), 0.05f);
}

TEST(TrackPath, GapsAreAirAndTheRunUpIsFastEnoughToClearThem) {
  const LevelData level = Parse(test::MinimalLevel());
  const std::vector<TrackFrame> frames = LayOutTrack(level);
  const TrackFrame inGap = FrameAt(frames, 106.0f);
  EXPECT_TRUE(inGap.gap);
  EXPECT_FALSE(FrameAt(frames, 112.0f).gap);
  // The slope argument, 2 * 2 / 12 or about 0.33, is twice the mean slope of a 2 m rise over 12 m,
  // which is what a parabolic ramp reaches at its lip. Using the mean slope here would describe a
  // flatter take-off.
  const float needed = LaunchSpeedKmh(8.0f, 2.0f * 2.0f / 12.0f, 1.0f);
  EXPECT_GE(FrameAt(frames, 100.0f).speed, needed);
  // A longer gap needs more speed.
  EXPECT_GT(LaunchSpeedKmh(20.0f, 0.2f, 0.0f), LaunchSpeedKmh(10.0f, 0.2f, 0.0f));
}

// The replaced segment spans 50 m to 110 m, so 80 m is its middle, where the tilt should be full.
// A unit right vector tilted by 20° has y = -sin 20°, about -0.34, just past the -0.3 limit; half
// the bank would fail.
TEST(TrackPath, BanksTiltIntoTheTurn) {
  nlohmann::json json = test::MinimalLevel();
  json["segments"][1] = {{"type", "bank"}, {"length", 60}, {"turn", 90}, {"bank", 20}};
  const std::vector<TrackFrame> frames = LayOutTrack(Parse(json));
  const TrackFrame mid = FrameAt(frames, 80.0f);
  // A right turn: the right edge lies lower than the left.
  EXPECT_LT(mid.right.y, -0.3f);
  // Rolling the road must turn up and right about forward, so up stays at right angles to the
  // direction of travel.
  EXPECT_NEAR(Vector3::Dot(mid.up, mid.forward), 0.0f, 1e-3f);
}

TEST(TrackPath, TheLinePassesHurdlesThroughTheWiderGapClearOfWhatTheySweep) {
  nlohmann::json base = test::MinimalLevel();
  base["width"] = 12;
  // Adds one hurdle to a copy of the base level and returns how far the driving line lies from the
  // road's centre at 30 m, positive to the right. With a centred hurdle both gaps are equally wide
  // and either side is correct, which is why those checks take the absolute value.
  const auto lateralAt = [&](const nlohmann::json& hurdle) {
    nlohmann::json level = base;
    level["items"].push_back(hurdle);
    const LevelData parsed = Parse(level);
    const std::vector<TrackFrame> frames = LayOutTrack(parsed);
    const CentreLine line = MakeCentreLine(frames, parsed.items);
    const TrackFrame road = FrameAt(frames, 30.0f);
    return Vector3::Dot(line.Sample(30.0f).position - road.position, road.right);
  };
  // A 4 m bar on the centre of a 12 m road: pass in the middle of either 4 m gap, 4 m aside.
  EXPECT_NEAR(std::abs(lateralAt(
                  nlohmann::json::parse(R"({"tag": "Hardle", "at": 30, "size": [4, 2, 1]})"))),
              4.0f, 0.05f);
  // Swept 4 m to and fro, it covers 8 m: the gap left is 2 m, its middle 5 m aside.
  EXPECT_NEAR(std::abs(lateralAt(nlohmann::json::parse(
                  R"({"tag": "Hardle", "at": 30, "size": [4, 2, 1], "sweep": 4})"))),
              5.0f, 0.05f);
  // Off to the right, the bar leaves the left side: the line goes left of it.
  EXPECT_LT(lateralAt(nlohmann::json::parse(R"({"tag": "Hardle", "at": 30, "offset": 3})")), -2.0f);
}

// A fork from 60 m to 140 m between two straights, 200 m in all. Lanes 14 m apart have their
// centres at x = -7 and 7; being 6 m wide they cover 4 to 10 m on either side, leaving 8 m of air
// in the middle. Their outer edges match those of the 20 m road.
nlohmann::json ForkLevel(const char* take) {
  nlohmann::json json = test::MinimalLevel();
  json["segments"] = nlohmann::json::parse(R"([
    {"type": "straight", "length": 60},
    {"type": "fork", "length": 80, "width": 6, "apart": 14},
    {"type": "straight", "length": 60}])");
  json["segments"][1]["take"] = take;
  json["items"] = nlohmann::json::parse(R"([{"tag": "FinishLine", "at": 190}])");
  json["width"] = 20;
  return json;
}

// At 100 m, halfway through the fork, the line should be half of the 14 m spacing aside, on the
// side named by take. The samples at 30 m and 175 m lie 30 m before the fork and 35 m after it,
// leaving room for the line to swing out and back.
TEST(TrackPath, TheLineTakesItsLaneOfAFork) {
  for (const auto& [take, side] : {std::pair{"left", -1.0f}, std::pair{"right", 1.0f}}) {
    const LevelData level = Parse(ForkLevel(take));
    const std::vector<TrackFrame> frames = LayOutTrack(level);
    const CentreLine line = MakeCentreLine(frames, level.items);
    const TrackFrame mid = FrameAt(frames, 100.0f);
    EXPECT_NEAR(Vector3::Dot(line.Sample(100.0f).position - mid.position, mid.right), side * 7.0f,
                0.01f)
        << take;
    // Back on the centre well before and after.
    EXPECT_NEAR(Vector3::Distance(line.Sample(30.0f).position, FrameAt(frames, 30.0f).position),
                0.0f, 0.01f);
    EXPECT_NEAR(Vector3::Distance(line.Sample(175.0f).position, FrameAt(frames, 175.0f).position),
                0.0f, 0.01f);
  }
}

// GoogleTest makes a new fixture for each test, and with it a new TestWorld. The tests depend on
// that, since they find objects by type, name or tag across the scene rather than through the
// built track alone.
class BuiltLevel : public ::testing::Test {
 protected:
  engine::test::TestWorld world;
};

TEST_F(BuiltLevel, ColliderPiecesStayWithinAHundredMetres) {
  nlohmann::json json = test::MinimalLevel();
  // The last item moves to 340 m to stay near the end of the lengthened track.
  json["segments"][0]["length"] = 260;  // one long straight must still be cut into pieces
  json["items"][2]["at"] = 340;
  const BuiltTrack built = BuildTrack(Parse(json));
  int pieces = 0;
  for (auto* collider : engine::GameObject::FindObjectsOfType<engine::MeshCollider>()) {
    // The bounds start from the first vertex, not from zero, which would stretch the box of a
    // piece lying far from its own origin. This needs a collider with at least one vertex.
    Vector3 lo = collider->vertices().front(), hi = lo;
    for (const Vector3& v : collider->vertices()) {
      lo = Vector3::Min(lo, v);
      hi = Vector3::Max(hi, v);
    }
    // Measures the diagonal of the bounding box, which is stricter than limiting its sides one by
    // one.
    EXPECT_LE((hi - lo).magnitude(), 100.0f) << collider->gameObject().name();
    EXPECT_EQ(collider->gameObject().tag(), "Ground");
    ++pieces;
  }
  // A search that found no colliders would pass the loop above without checking anything; the
  // count rules that out.
  EXPECT_GE(pieces, 6);
  for (auto* box : engine::GameObject::FindObjectsOfType<engine::BoxCollider>()) {
    EXPECT_LE(std::max({box->size().x, box->size().y, box->size().z}), 100.0f);
  }
}

TEST_F(BuiltLevel, HalfPipeWallsAndRailsAreSolid) {
  nlohmann::json json = test::MinimalLevel();
  json["segments"][0] = nlohmann::json::parse(R"({"type": "halfpipe", "length": 50, "wall": 5})");
  // The inserted straight takes 0 to 45 m and the half-pipe 45 to 95 m. The z ranges sampled
  // below, under 40 and from 50 to 90, keep clear of the joint between them, so a pipe wall cannot
  // be mistaken for a rail.
  json["segments"].insert(json["segments"].begin(),
                          nlohmann::json::parse(R"({"type": "straight", "length": 45})"));
  json["items"][2]["at"] = 180;
  const LevelData level = Parse(json);
  BuildTrack(level);
  float pipeTop = 0.0f, railTop = 0.0f;
  for (auto* collider : engine::GameObject::FindObjectsOfType<engine::MeshCollider>()) {
    // Vertices are local to their object. Adding its position is enough as long as these objects
    // are neither rotated nor scaled.
    const Vector3 origin = collider->transform().position();
    for (const Vector3& v : collider->vertices()) {
      const float height = origin.y + v.y - level.origin.y;
      if (origin.z + v.z > 50.0f && origin.z + v.z < 90.0f) pipeTop = std::max(pipeTop, height);
      if (origin.z + v.z < 40.0f) railTop = std::max(railTop, height);
    }
  }
  EXPECT_NEAR(pipeTop, 5.0f, 0.05f);  // the walls collide up to their full height
  EXPECT_GT(railTop, 0.9f);           // the rails stop a car, not just show
}

TEST_F(BuiltLevel, AForkIsTwoLanesWithAirBetweenThemAndTheAutopilotDrivesOne) {
  Autopilot::requested = true;
  const LevelData level = Parse(ForkLevel("left"));
  const BuiltTrack track = BuildTrack(level);
  // Between the lanes (|x| < 4) there is nothing to stand on; on each lane there is road.
  const auto roadBelow = [](float x, float z) {
    // Looks straight down on the triangles and asks whether (x, z) falls inside one, ignoring
    // height. For a = (0, 0), b = (4, 0), c = (0, 4) and the point (1, 1), d is 16 and u and w are
    // both 0.25; their sum is at most 1, so the point is inside. Dividing by the signed d makes
    // the winding order irrelevant.
    for (auto* collider : engine::GameObject::FindObjectsOfType<engine::MeshCollider>()) {
      const std::vector<Vector3>& v = collider->vertices();
      const std::vector<int>& idx = collider->indices();
      const Vector3 o = collider->transform().position();
      for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const Vector3 a = v[idx[t]] + o, b = v[idx[t + 1]] + o, c = v[idx[t + 2]] + o;
        const float d = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        // A vertical triangle, such as a wall, has no area seen from above; it is no road, and
        // dividing by its d would give meaningless weights.
        if (std::abs(d) < 1e-6f) continue;
        const float u = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / d;
        const float w = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / d;
        if (u >= 0 && w >= 0 && u + w <= 1) return true;
      }
    }
    return false;
  };
  EXPECT_FALSE(roadBelow(0.0f, 100.0f));
  EXPECT_TRUE(roadBelow(-7.0f, 100.0f));
  EXPECT_TRUE(roadBelow(7.0f, 100.0f));
  EXPECT_TRUE(roadBelow(0.0f, 30.0f));

  // The car is created and tagged after BuildTrack and is not handed to the autopilot by this
  // test.
  engine::WheeledVehicle& car = engine::CreateWheeledVehicle(
      "Player", GarageVehicleSpec(0).def, track.vehicleStart.position, track.vehicleStart.rotation);
  car.gameObject().SetTag("Player");
  float leftmost = 0.0f;
  // At 60 frames a second this allows 20 seconds, sampled every half second. The loop stops at z =
  // 190, past the 185 checked below, so a car that gets stuck ends the test by running out of
  // rounds.
  for (int i = 0; i < 40 && car.transform().position().z < 190.0f; ++i) {
    world.Frames(30);
    // Samples count just inside the fork, away from its ends. leftmost starts at 0, so a car that
    // is not seen there at all fails the lane check too.
    if (car.transform().position().z > 70.0f && car.transform().position().z < 130.0f) {
      leftmost = std::min(leftmost, car.transform().position().x);
    }
  }
  EXPECT_GT(car.transform().position().z, 185.0f);
  EXPECT_GT(car.transform().position().y, level.origin.y - 1.0f);  // it never fell
  EXPECT_LT(leftmost, -5.0f);                                      // it took the left lane
}

TEST_F(BuiltLevel, CatchersLieUnderTheWholeTrackAndBelowEveryRoad) {
  const LevelData level = Parse(test::MinimalLevel());
  const BuiltTrack built = BuildTrack(level);
  const auto catchers = engine::GameObject::FindGameObjectsWithTag("Set");
  ASSERT_FALSE(catchers.empty());
  for (const CentrePoint& p : built.centreLine->points()) {
    bool below = false;
    for (engine::GameObject* c : catchers) {
      const Vector3 d = c->transform().position() - p.position;
      // A catcher covers a track point if its centre is within 50 m along x and z and more than 10
      // m below; one such catcher is enough.
      below |= std::abs(d.x) <= 50.0f && std::abs(d.z) <= 50.0f && d.y < -10.0f;
      // Compares every catcher with every point, not just those above it, so a catcher hung under
      // a high stretch may not reach up to a lower one. With 4 m allowed for its upper half and 5
      // m of air, its centre must lie over 9 m below the road.
      EXPECT_LT(c->transform().position().y + 4.0f, p.position.y - 5.0f);
    }
    EXPECT_TRUE(below) << "nothing catches a fall at " << p.distance;
  }
}

TEST_F(BuiltLevel, ItemsAndPosesSitWhereTheFileSays) {
  const LevelData level = Parse(test::MinimalLevel());
  const BuiltTrack built = BuildTrack(level);
  const std::vector<TrackFrame> frames = LayOutTrack(level);
  ASSERT_EQ(built.items.size(), 3u);
  // The respawn volume: on the road at 60 m, lifted to where a car's body rides.
  engine::GameObject* respawn = built.items[1];
  // The entry can be null even when the count is right, so it is checked before use.
  ASSERT_NE(respawn, nullptr);
  EXPECT_EQ(respawn->tag(), "positions");
  const TrackFrame at60 = FrameAt(frames, 60.0f);
  EXPECT_LT(Vector3::Distance(respawn->transform().position(), at60.position + at60.up), 0.01f);
  EXPECT_GT(Vector3::Dot(respawn->transform().forward(), at60.forward), 0.999f);
  // The vehicle starts on the road at its distance, facing along it.
  const TrackFrame start = FrameAt(frames, level.vehicleAt);
  EXPECT_LT(Vector3::Distance(built.vehicleStart.position, start.position + start.up), 0.01f);
  EXPECT_NEAR(built.endMarker.position.z, FrameAt(frames, 136.0f).position.z, 0.01f);
  // The intro looks at its target.
  const Vector3 look = built.introCamera.rotation * Vector3::forward();
  const Vector3 toTarget =
      (built.introTarget->transform().position() - built.introCamera.position).normalized();
  // A dot product of 0.999 between unit vectors allows about 2.6° of error.
  EXPECT_GT(Vector3::Dot(look, toTarget), 0.999f);
  ASSERT_NE(engine::GameObject::FindObjectOfType<TrackCentreLine>(), nullptr);
}

// A map ended by an end marker: the car driven on past it comes to rest against a barrier at
// the road's end rather than falling off; a level with a finish line gets none.
TEST_F(BuiltLevel, AnEndMarkerMapStopsTheCarAtTheRoadEnd) {
  // The checks run in this order because Find searches the whole scene: a barrier from the marker
  // map, if built first, would spoil the check on the finish line level.
  EXPECT_EQ(engine::GameObject::Find("End Barrier"), nullptr) << "before any build";
  BuildTrack(Parse(test::MinimalLevel()));
  EXPECT_EQ(engine::GameObject::Find("End Barrier"), nullptr) << "a finish line level";

  nlohmann::json json = test::MinimalLevel();
  // The marker stands at 120 m on a 140 m track, so the car has 20 m of road left after it before
  // the barrier.
  json["items"].push_back(nlohmann::json::parse(R"({"tag": "EndPoint", "at": 120})"));
  Autopilot::requested = true;
  const BuiltTrack track = BuildTrack(Parse(json));
  engine::WheeledVehicle& car = engine::CreateWheeledVehicle(
      "Player", GarageVehicleSpec(0).def, track.vehicleStart.position, track.vehicleStart.rotation);
  car.gameObject().SetTag("Player");
  const Vector3 roadEnd = track.centreLine->points().back().position;
  for (int second = 0; second < 16; ++second) {
    world.Frames(60);
    // Height is checked after each second, and the ASSERT stops at the first fall, so the message
    // tells when it happened.
    ASSERT_GT(car.transform().position().y, roadEnd.y - 2.0f) << "fell after " << second << " s";
  }
  EXPECT_LT(Vector3::Distance(car.transform().position(), roadEnd), 8.0f)
      << "the car rests at the end of the road";
  // Without this, a car that fell and was set back on the road could still end up close enough to
  // pass.
  EXPECT_EQ(world.log().CountContaining("put back"), 0);
}

// A falling car gains more than 10 m a step; only a move its velocity cannot explain is a
// respawn.
TEST_F(BuiltLevel, TheAutopilotReportsARespawnButNotAFall) {
  Autopilot::requested = true;
  const BuiltTrack track = BuildTrack(Parse(test::MinimalLevel()));
  engine::WheeledVehicle& car = engine::CreateWheeledVehicle(
      "Player", GarageVehicleSpec(0).def, track.vehicleStart.position, track.vehicleStart.rotation);
  car.gameObject().SetTag("Player");
  auto* body = car.GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  world.Frames(10);
  // A 200 m jump in one frame is far more than even the 800 m/s set below accounts for, so it
  // counts as the first report. The fall itself, some 13 m in a sixtieth of a second, must add
  // none.
  car.transform().SetPosition(track.vehicleStart.position + Vector3{0, -200.0f, 0});
  for (int step = 0; step < 20; ++step) {
    body->SetVelocity({0, -800.0f, 0});  // deep in a long fall
    world.Frames(1);
  }
  EXPECT_EQ(world.log().CountContaining("Autopilot: vehicle put back"), 1) << "the first move";
  // The speed is cleared before the car is moved back, so nothing explains the move. The log is
  // not cleared in between, hence the total of 2.
  body->SetVelocity(Vector3::zero());
  car.transform().SetPosition(track.vehicleStart.position);
  world.Frames(2);
  EXPECT_EQ(world.log().CountContaining("Autopilot: vehicle put back"), 2)
      << "put back on the road";
}

TEST_F(BuiltLevel, TheAutopilotComesWithTheLevelOnlyWhenAsked) {
  // The build without the autopilot has to come first: the search covers the whole scene and would
  // find one left by an earlier build.
  BuildTrack(Parse(test::MinimalLevel()));
  EXPECT_EQ(engine::GameObject::FindObjectOfType<Autopilot>(), nullptr);
  Autopilot::requested = true;
  BuildTrack(Parse(test::MinimalLevel()));
  EXPECT_NE(engine::GameObject::FindObjectOfType<Autopilot>(), nullptr);
}

}  // namespace
}  // namespace game
