#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "levelplay/Autopilot.h"
#include "levelplay/CentreLine.h"

namespace game {
namespace {

using engine::Vector3;

/// A line along +z from the origin, every 2 m, with the given speed and flags per stretch.
struct Stretch {
  float until;
  float speed;
  bool nitro = false;
  bool gap = false;
  float bendPerMetre = 0.0f;  // sideways drift per metre beyond the start of this stretch
};

CentreLine Line(const std::vector<Stretch>& stretches, float length) {
  std::vector<CentrePoint> points;
  for (float d = 0.0f; d <= length; d += 2.0f) {
    const Stretch* s = &stretches.back();
    float from = 0.0f;
    for (const Stretch& candidate : stretches) {
      if (d <= candidate.until) {
        s = &candidate;
        break;
      }
      from = candidate.until;
    }
    const float x = s->bendPerMetre * std::max(0.0f, d - from);
    points.push_back(
        {{x, 0.0f, d}, Vector3::forward(), Vector3::up(), d, 10.0f, s->speed, s->nitro, s->gap});
  }
  return CentreLine(std::move(points));
}

TEST(DecideDrive, SteersTowardsTheLineAheadAndHoldsTheTargetSpeed) {
  const CentreLine line = Line({{200.0f, 60.0f}}, 200.0f);
  AutopilotState state;
  // Left of the line: steer right; below the target: pedal; no brake.
  DriveCommand command = DecideDrive(line, {-3.0f, 0.0f, 20.0f}, Vector3::forward(), 30.0f, state);
  EXPECT_GT(command.steer, 0.1f);
  EXPECT_EQ(command.race, 1);
  EXPECT_EQ(command.brake, 0);
  EXPECT_NEAR(state.progress, 20.0f, 0.01f);
  // Right of it and too fast: steer left, brake.
  command = DecideDrive(line, {3.0f, 0.0f, 22.0f}, Vector3::forward(), 90.0f, state);
  EXPECT_LT(command.steer, -0.1f);
  EXPECT_EQ(command.race, 0);
  EXPECT_EQ(command.brake, 1);
  // On the line at the target: straight on, coasting.
  command = DecideDrive(line, {0.0f, 0.0f, 24.0f}, Vector3::forward(), 62.0f, state);
  EXPECT_NEAR(command.steer, 0.0f, 1e-3f);
  EXPECT_EQ(command.race + command.brake, 0);
}

TEST(DecideDrive, SlowsInTimeForASlowStretchAhead) {
  const CentreLine line = Line({{60.0f, 100.0f}, {200.0f, 30.0f}}, 200.0f);
  AutopilotState far, near;
  // 50 m before the slow bend at 80 km/h there is room to keep going; 10 m before, not.
  EXPECT_EQ(DecideDrive(line, {0, 0, 10}, Vector3::forward(), 80.0f, far).brake, 0);
  EXPECT_EQ(DecideDrive(line, {0, 0, 50}, Vector3::forward(), 80.0f, near).brake, 1);
}

TEST(DecideDrive, NitroWhereTheLineSaysAndNoSteeringInTheAir) {
  const CentreLine line =
      Line({{40.0f, 80.0f, true}, {60.0f, 80.0f, false, true}, {200.0f, 80.0f, false, false, 0.5f}},
           200.0f);
  AutopilotState state;
  EXPECT_TRUE(DecideDrive(line, {0, 0, 20}, Vector3::forward(), 50.0f, state).nitro);
  AutopilotState air;
  const DriveCommand flying = DecideDrive(line, {0, 0, 50}, Vector3::forward(), 60.0f, air);
  EXPECT_FALSE(flying.nitro);
  EXPECT_EQ(flying.steer, 0.0f);  // the line bends right after the landing, but not yet
}

TEST(DecideDrive, FindsTheCarAgainAfterItWasPutElsewhere) {
  const CentreLine line = Line({{300.0f, 60.0f}}, 300.0f);
  AutopilotState state;
  DecideDrive(line, {0, 0, 200}, Vector3::forward(), 60.0f, state);
  EXPECT_NEAR(state.progress, 200.0f, 0.01f);
  // Respawned at 40 m: far outside the searched window, so the whole line is searched.
  DecideDrive(line, {0, 0.5f, 40}, Vector3::forward(), 0.0f, state);
  EXPECT_NEAR(state.progress, 40.0f, 0.01f);
}

TEST(CentreLine, ProjectionNearTheHintIgnoresTrackFarAlong) {
  // A line that comes back under itself: 0–100 m along +z at y 10, then back along −z at y 0.
  std::vector<CentrePoint> points;
  for (float d = 0.0f; d <= 100.0f; d += 2.0f) points.push_back({{0, 10, d}, {}, {}, d});
  for (float d = 2.0f; d <= 100.0f; d += 2.0f) points.push_back({{0, 0, 100 - d}, {}, {}, 100 + d});
  const CentreLine line(std::move(points));
  EXPECT_NEAR(line.Project({0, 9, 30}, 25.0f, 40.0f), 30.0f, 0.01f);
  EXPECT_NEAR(line.Project({0, 1, 30}, 165.0f, 40.0f), 170.0f, 0.01f);
  EXPECT_NEAR(line.Sample(51.0f).position.z, 51.0f, 0.01f);
  EXPECT_NEAR(line.Sample(-5.0f).position.z, 0.0f, 0.01f);
}

}  // namespace
}  // namespace game
