#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

struct Slot {
  int mode;
  int index;
};

/// Drives a bare vehicle 0 (no level controller: no stunts, no pickups) along the level with
/// the autopilot: the road itself must carry it from the start to the end marker in time.
class AutopilotDrive : public ::testing::TestWithParam<Slot> {};

TEST_P(AutopilotDrive, ReachesTheEndWellWithinTheTimeLimit) {
  SetLevelDirectory(test::SourceLevels());
  const LevelLoadResult loaded = LoadLevel(GetParam().mode, GetParam().index);
  SetLevelDirectory({});
  if (!loaded.level && !std::filesystem::exists(test::SourceLevels() /
                                                LevelFileName(GetParam().mode, GetParam().index))) {
    GTEST_SKIP() << "no such level file";
  }
  ASSERT_TRUE(loaded.level) << loaded.error;
  const LevelData& level = *loaded.level;
  engine::test::TestWorld world;
  Autopilot::requested = true;
  const BuiltTrack track = BuildTrack(level);
  Autopilot::ResetStatics();
  const engine::WheeledVehicleDef def =
      level.mode == 2 ? KidsVehicleSpec(0).def : GarageVehicleSpec(0).def;
  engine::WheeledVehicle& car = engine::CreateWheeledVehicle(
      "Player", def, track.vehicleStart.position, track.vehicleStart.rotation);
  car.gameObject().SetTag("Player");
  auto* autopilot = track.root->GetComponent<Autopilot>();
  ASSERT_NE(autopilot, nullptr);

  const float goal = track.centreLine->Project(track.endMarker.position);
  const float limit = level.timeLimit;
  float lowest = track.vehicleStart.position.y;
  for (const CentrePoint& p : track.centreLine->points()) lowest = std::min(lowest, p.position.y);
  float elapsed = 0.0f;
  while (elapsed < limit && autopilot->state().progress < goal) {
    world.Frames(30);
    elapsed += 0.5f;
    if (std::getenv("DRIVE_TRACE")) {
      const auto p = car.transform().position();
      std::printf("t=%.1f d=%.1f v=%.1f pos=(%.1f %.1f %.1f) up=%.2f\n", elapsed,
                  autopilot->state().progress, car.speed(), p.x, p.y, p.z, car.transform().up().y);
    }
    ASSERT_GT(car.transform().position().y, lowest - 8.0f)
        << level.file << ": fell off at " << autopilot->state().progress << " m after " << elapsed
        << " s";
  }
  std::printf("%s: end reached after %.1f s (limit %.0f s)\n", level.file.c_str(), elapsed, limit);
  EXPECT_GE(autopilot->state().progress, goal)
      << level.file << " not finished in " << limit << " s: stuck at "
      << autopilot->state().progress << " m";
  EXPECT_LT(elapsed, limit) << level.file;
}

std::vector<Slot> EverySlot() {
  std::vector<Slot> slots;
  for (int i = 0; i < 20; ++i) slots.push_back({0, i});
  slots.push_back({1, 20});
  for (int i = 0; i < 10; ++i) slots.push_back({2, i});
  return slots;
}

INSTANTIATE_TEST_SUITE_P(Levels, AutopilotDrive, ::testing::ValuesIn(EverySlot()),
                         [](const auto& info) {
                           const std::string file =
                               LevelFileName(info.param.mode, info.param.index);
                           return file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace game
