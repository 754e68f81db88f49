// Level files: reading and checking the longest career level, and building its track (road
// meshes, piecewise colliders, catchers, items and the world below) into a world.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/level/TrackBuilder.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kLongestCareerLevel = 19;

void BM_LoadLevelFile(benchmark::State& state) {
  for (auto _ : state) {
    game::LevelLoadResult result = game::LoadLevel(0, kLongestCareerLevel);
    if (!result.level) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_LoadLevelFile)->Unit(benchmark::kMillisecond);

void BM_BuildTrack(benchmark::State& state) {
  engine::test::TestWorld w;
  const game::LevelLoadResult loaded = game::LoadLevel(0, kLongestCareerLevel);
  if (!loaded.level) {
    state.SkipWithError(loaded.error.c_str());
    return;
  }
  for (auto _ : state) {
    const game::BuiltTrack track = game::BuildTrack(*loaded.level);
    state.PauseTiming();
    engine::Object::Destroy(track.root);
    w.Frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildTrack)->Unit(benchmark::kMillisecond);

}  // namespace
