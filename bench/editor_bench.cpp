// The track editor's preview: one segment of the longest career level changes and the preview
// catches up (the roads from that segment on, the items, and the first physics step that takes
// the new colliders). The edit is near the end, in the middle, or on the first segment, where
// every road after it moves.
#include <benchmark/benchmark.h>

#include "editor/ui/TrackPreview.h"
#include "engine/core/GameObject.h"
#include "scenes/level/LevelLoader.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kLongestCareerLevel = 19;

void BM_PreviewRebuildAfterOneSegment(benchmark::State& state) {
  engine::test::TestWorld w;
  const game::LevelLoadResult loaded = game::LoadLevel(0, kLongestCareerLevel);
  if (!loaded.level) {
    state.SkipWithError(loaded.error.c_str());
    return;
  }
  game::LevelData level = *loaded.level;
  const auto segment = static_cast<std::size_t>(state.range(0));
  auto& preview = engine::GameObject::Create("Preview").AddComponent<game::TrackPreview>();
  preview.Show(level);
  w.Frames(1);
  int rebuilt = 0;
  float step = 2.0f;
  for (auto _ : state) {
    level.segments[segment].length += step;  // back and forth, so the level stays the same size
    step = -step;
    rebuilt += preview.Show(level).segments;
    w.Frames(1);
  }
  state.counters["segments"] = benchmark::Counter(rebuilt, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PreviewRebuildAfterOneSegment)->Arg(16)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
