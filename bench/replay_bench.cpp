// What keeping a run costs when it ends: encoding it and storing it as the last and the best run
// (two atomic, synced writes), for a career level's run and a ten-minute free-map run.
#include <benchmark/benchmark.h>

#include "replay/RunFiles.h"
#include "tests/support/TestWorld.h"

namespace {

game::RunRecording SteeredRun(int seconds) {
  game::RunRecording run;
  run.levelFile = "career_05.json";
  run.steps = static_cast<std::uint32_t>(seconds * 50);
  run.finishStep = static_cast<std::int32_t>(run.steps);
  for (std::uint32_t step = 1; step <= run.steps; ++step) {
    // The autopilot, the busiest driver, steers anew every step.
    run.asks.push_back({step, true, game::DriveAction::Steer, (step % 7) * 0.1f - 0.3f});
    if (step % game::kPoseStride == 0) run.poses.push_back({});
  }
  run.frames.assign(static_cast<std::size_t>(seconds * 60), 1.0f / 60.0f);
  return run;
}

void BM_StoreFinishedRun(benchmark::State& state) {
  engine::test::TestWorld w;
  const game::RunFiles files(engine::DataDirectory(w.dataDirectory()));
  game::RunRecording run = SteeredRun(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // One step faster each time, so the best is replaced as well.
    run.finishStep -= 1;
    benchmark::DoNotOptimize(files.Store(run, "car"));
  }
  state.counters["bytes"] = static_cast<double>(game::EncodeRun(run).size());
}
BENCHMARK(BM_StoreFinishedRun)->Arg(40)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
