// The race scene: a frame of race 0 with the autopilot at the wheel and every opponent on its
// path (every component, the UI and the null renderer) against the same world stepped by the
// physics alone. The frame's cost over the physics is the race's own overhead.
#include <benchmark/benchmark.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/PlayerPrefs.h"
#include "levelplay/Autopilot.h"
#include "race/MP_Manager.h"
#include "race/PlayersRankManager.h"
#include "scenes/RaceScene.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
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
  int frames = 0;
  for (auto _ : state) {
    w.Frames(1);
    if (++frames == kStretch) {
      state.PauseTiming();
      StartRace(w);
      frames = 0;
      state.ResumeTiming();
    }
  }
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
  const float step = engine::Time::fixedDeltaTime();
  float pending = 0.0f;
  int frames = 0;
  for (auto _ : state) {
    // As many fixed steps as a 1/60 s frame runs on average.
    for (pending += kFrame; pending >= step; pending -= step) physics.FixedStep(step);
    if (++frames == kStretch) {
      state.PauseTiming();
      StartRace(w);
      frames = 0;
      state.ResumeTiming();
    }
  }
  game::Autopilot::requested = false;
}
BENCHMARK(BM_RacePhysicsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
