// The gameplay scene: a frame of a career level driven by the autopilot (every component, the
// UI and the null renderer), the same world stepped by the physics alone, and building scene 2
// for a career level. The frame's cost over the physics alone is the game's own overhead; the
// frame without the run's recorder shows what recording costs.
#include <benchmark/benchmark.h>

#include "bench/SceneStretches.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/PlayerPrefs.h"
#include "levelplay/Autopilot.h"
#include "levelplay/GameManager.h"
#include "replay/RunRecorder.h"
#include "scenes/GameplayScene.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kCareerLevel = 1;
// Both measured stretches restart the level after this many frames, so they cover the same
// driving: the physics alone would otherwise soon be timing a car that has rolled to a stop.
constexpr int kStretch = 300;

/// Scene 2 on a career level with the autopilot at the wheel, past its intro and countdown;
/// `recorded` false takes the run's recorder away as the level loads.
void StartLevel(engine::test::TestWorld& w, bool recorded = true) {
  engine::PlayerPrefs::SetInt("Mode", 0);
  engine::PlayerPrefs::SetInt("LevelNo", kCareerLevel);
  engine::PlayerPrefs::SetInt("CurrentVehicle", 0);
  engine::SceneManager::LoadScene(2);
  w.Frames(1);  // the load happens at the end of the frame
  if (!recorded) {
    if (auto* recorder = engine::GameObject::FindObjectOfType<game::RunRecorder>()) {
      engine::Object::Destroy(recorder->gameObject());
    }
  }
  w.Seconds(8.0f);  // intro, countdown and the first metres
}

/// Whether the run is over (the next frames would show the outcome, not driving).
bool LevelOver() {
  const game::GameManager* gm = game::GameManager::instance;
  return !gm || gm->win || gm->gameover;
}

void BM_GameplayFrame(benchmark::State& state) {
  engine::test::TestWorld w;
  game::Autopilot::requested = true;
  game::RegisterGameplayScene();
  StartLevel(w);
  bench::TimeStretches(
      state, kStretch, [&w] { w.Frames(1); }, [&w] { StartLevel(w); }, LevelOver);
  game::Autopilot::requested = false;
}
BENCHMARK(BM_GameplayFrame)->Unit(benchmark::kMicrosecond);

// The same frames without the run's recorder: what recording every run costs.
void BM_GameplayFrameUnrecorded(benchmark::State& state) {
  engine::test::TestWorld w;
  game::Autopilot::requested = true;
  game::RegisterGameplayScene();
  StartLevel(w, false);
  bench::TimeStretches(
      state, kStretch, [&w] { w.Frames(1); }, [&w] { StartLevel(w, false); }, LevelOver);
  game::Autopilot::requested = false;
}
BENCHMARK(BM_GameplayFrameUnrecorded)->Unit(benchmark::kMicrosecond);

void BM_GameplayPhysicsOnly(benchmark::State& state) {
  engine::test::TestWorld w;
  game::Autopilot::requested = true;
  game::RegisterGameplayScene();
  StartLevel(w);
  auto& physics = w.world().Get<engine::PhysicsWorld>();
  float pending = 0.0f;
  bench::TimeStretches(
      state, kStretch, [&] { bench::StepPhysicsForAFrame(physics, pending); },
      [&w] { StartLevel(w); }, [] { return false; });
  game::Autopilot::requested = false;
}
BENCHMARK(BM_GameplayPhysicsOnly)->Unit(benchmark::kMicrosecond);

void BM_LoadLevel(benchmark::State& state) {
  engine::test::TestWorld w;
  game::RegisterGameplayScene();
  engine::PlayerPrefs::SetInt("Mode", 0);
  engine::PlayerPrefs::SetInt("LevelNo", kCareerLevel);
  for (auto _ : state) {
    engine::SceneManager::LoadScene(2);
    w.Frames(1);  // the load happens at the end of the frame
  }
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

}  // namespace
