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

// A straight track of `segments` short pieces with as many rings, built and stepped once: loading
// must grow linearly with the level's size (a hostile file at the caps must not build for
// minutes).
game::LevelData LevelOfSize(int segments) {
  game::LevelData level;
  level.file = "generated.json";
  level.segments.push_back({.length = 50.0f});
  for (int i = 1; i < segments; ++i) level.segments.push_back({.length = 2.0f});
  const float length = 50.0f + 2.0f * static_cast<float>(segments - 1);
  for (int i = 0; i < segments; ++i) {
    game::ItemSpec ring;
    ring.tag = "Ring";
    ring.at = length * static_cast<float>(i) / static_cast<float>(segments);
    ring.height = 1.5f;
    level.items.push_back(ring);
  }
  return level;
}

void BM_BuildTrackOfSize(benchmark::State& state) {
  engine::test::TestWorld w;
  const game::LevelData level = LevelOfSize(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const game::BuiltTrack track = game::BuildTrack(level);
    w.Frames(1);  // the first step puts every collider into the physics world
    state.PauseTiming();
    engine::Object::Destroy(track.root);
    w.Frames(1);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildTrackOfSize)
    ->RangeMultiplier(4)
    ->Range(250, 4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
