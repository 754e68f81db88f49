/*
 * Runs the autopilot over each required level and expects it to reach the end marker within the
 * level's time limit. A level is loaded, its track built, a vehicle created at the track's start,
 * and the world is then stepped in half-second blocks while progress is compared with the marker's
 * distance along the centre line.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kits/VehicleBuilder.h"
#include "engine/kits/WheeledVehicle.h"
#include "levelplay/Autopilot.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/level/TrackBuilder.h"
#include "tests/scenes/level/LevelTestSupport.h"
#include "tests/support/TestWorld.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {
namespace {

/// Drives a bare vehicle 0 (no level controller: no stunts, pickups or nitro) along the levels
/// the game cannot do without: the road itself must carry it from the start to the end marker
/// in time. The real vehicle in the real scene is the end-to-end autoplay run.
class AutopilotDrive : public ::testing::TestWithParam<test::Slot> {};

TEST_P(AutopilotDrive, ReachesTheEndWithinTheTimeLimit) {
  SetLevelDirectory(test::SourceLevels());
  const LevelLoadResult loaded = LoadLevel(GetParam().mode, GetParam().index);
  // Cleared before the assertion, so a failed load cannot leave the directory set for later tests.
  SetLevelDirectory({});
  ASSERT_TRUE(loaded.level) << loaded.error;
  const LevelData& level = *loaded.level;
  engine::test::TestWorld world;
  // Set before BuildTrack, because the component is fetched from the built track's root below.
  Autopilot::requested = true;
  const BuiltTrack track = BuildTrack(level);
  const engine::WheeledVehicleDef def =
      level.mode == 2 ? KidsVehicleSpec(0).def : GarageVehicleSpec(0).def;
  engine::WheeledVehicle& car = engine::CreateWheeledVehicle(
      "Player", def, track.vehicleStart.position, track.vehicleStart.rotation);
  car.gameObject().SetTag("Player");
  auto* autopilot = track.root->GetComponent<Autopilot>();
  ASSERT_NE(autopilot, nullptr);

  // Projecting the marker onto the centre line gives a distance that can be compared directly with
  // the autopilot's progress.
  const float goal = track.centreLine->Project(track.endMarker.position);
  const float limit = level.timeLimit;
  float lowest = track.vehicleStart.position.y;
  // The lowest point of the whole line sets the fall threshold, so a track that descends on
  // purpose is not taken for a fall.
  for (const CentrePoint& p : track.centreLine->points()) lowest = std::min(lowest, p.position.y);
  float elapsed = 0.0f;
  while (elapsed < limit && autopilot->state().progress < goal) {
    world.Frames(30);
    // 30 frames count as 0.5 s, that is 60 frames a second; time and progress are therefore
    // checked only at half-second steps.
    elapsed += 0.5f;
    ASSERT_GT(car.transform().position().y, lowest - 8.0f)
        << level.file << ": fell off at " << autopilot->state().progress << " m after " << elapsed
        << " s";
  }
  std::printf("%s: end reached after %.1f s (limit %.0f s)\n", level.file.c_str(), elapsed, limit);
  EXPECT_GE(autopilot->state().progress, goal)
      << level.file << " not finished in " << limit << " s: stuck at "
      << autopilot->state().progress << " m";
  // Not implied by the check above: a car that arrives in the very block that uses up the limit
  // has the progress but still fails.
  EXPECT_LT(elapsed, limit) << level.file;
}

INSTANTIATE_TEST_SUITE_P(Levels, AutopilotDrive, ::testing::ValuesIn(test::RequiredSlots()),
                         [](const auto& info) {
                           // The extension is cut off because test names may hold only letters,
                           // digits and underscores: "career_00.json" becomes "career_00".
                           const std::string file =
                               LevelFileName(info.param.mode, info.param.index);
                           return file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace game
