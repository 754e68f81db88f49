// The race scene: a frame of race 0 with the autopilot at the wheel and every opponent on its
// path (every component, the UI and the null renderer) against the same world stepped by the
// physics alone. The frame's cost over the physics is the race's own overhead.
#include <benchmark/benchmark.h>

#include "bench/SceneStretches.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/PlayerPrefs.h"
#include "levelplay/Autopilot.h"
#include "race/MP_Manager.h"
#include "race/PlayersRankManager.h"
#include "scenes/RaceScene.h"
#include "tests/support/TestWorld.h"

namespace {

// Both measured stretches restart the race after this many frames, so they cover the same
// racing: past the countdown with all opponents on the track, before anyone finishes.
constexpr int kStretch = 600;

/// Race 0 past its countdown, every opponent spawned and driving.
void StartRace(engine::test::TestWorld& w) {
  engine::PlayerPrefs::SetInt("Mode", 3);
  engine::PlayerPrefs::SetInt("LevelNo", 0);
  engine::PlayerPrefs::SetInt("CurrentVehicle", 0);
  engine::SceneManager::LoadScene(3);
  w.Seconds(7.0f);
}

void BM_RaceFrame(benchmark::State& state) {
  engine::test::TestWorld w;
  game::Autopilot::requested = true;
  game::RegisterRaceScene();
  StartRace(w);
  bench::TimeStretches(
      state, kStretch, [&w] { w.Frames(1); }, [&w] { StartRace(w); }, [] { return false; });
  const game::MP_Manager* race = game::MP_Manager::Instance;
  state.counters["racers"] =
      race ? static_cast<double>(race->playersRankManager->AllPlayer.size()) : 0.0;
  game::Autopilot::requested = false;
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond);

void BM_RacePhysicsOnly(benchmark::State& state) {
  engine::test::TestWorld w;
  game::Autopilot::requested = true;
  game::RegisterRaceScene();
  StartRace(w);
  auto& physics = w.world().Get<engine::PhysicsWorld>();
  float pending = 0.0f;
  bench::TimeStretches(
      state, kStretch, [&] { bench::StepPhysicsForAFrame(physics, pending); },
      [&w] { StartRace(w); }, [] { return false; });
  game::Autopilot::requested = false;
}
BENCHMARK(BM_RacePhysicsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
