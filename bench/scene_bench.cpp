// Headless frames of the game's scenes on the null renderer, the way a server-side or test run
// steps them: the playground (physics, a car, a chase camera) against the cost of its physics
// alone, and the services scene (build index 1, a menu-sized UI over the core services).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/SceneManager.h"
#include "engine/core/Subsystem.h"
#include "engine/core/World.h"
#include "scenes/Scenes.h"
#include "tests/support/TestWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Brackets the physics subsystem (order 20) in every fixed step and sums the time between.
class PhysicsStopwatch final : public engine::Subsystem {
 public:
  struct End final : engine::Subsystem {
    PhysicsStopwatch* start = nullptr;
    int order() const override { return 21; }
    void FixedStep(float) override { start->spent += Clock::now() - start->began; }
  };
  int order() const override { return 19; }
  void FixedStep(float) override { began = Clock::now(); }

  Clock::time_point began;
  Clock::duration spent{};
};

void BM_PlaygroundFrameHeadless(benchmark::State& state) {
  engine::test::TestWorld w;
  game::RegisterScenes();
  engine::SceneManager::LoadScene("playground");
  w.Frames(30);  // the load and the car settling on its wheels
  auto& stopwatch = w.world().Get<PhysicsStopwatch>();
  w.world().Get<PhysicsStopwatch::End>().start = &stopwatch;
  const Clock::time_point start = Clock::now();
  for (auto _ : state) w.Frames(1);
  const double frames = static_cast<double>(state.iterations());
  const std::chrono::duration<double, std::micro> total = Clock::now() - start;
  const std::chrono::duration<double, std::micro> physics = stopwatch.spent;
  state.counters["physics_us_per_frame"] = physics.count() / frames;
  state.counters["frame_over_physics"] =
      physics.count() > 0.0 ? total.count() / physics.count() : 0.0;
}
BENCHMARK(BM_PlaygroundFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_ServicesSceneFrameHeadless(benchmark::State& state) {
  engine::test::TestWorld w;
  game::RegisterScenes();
  engine::SceneManager::LoadScene(0);  // the services that live across scenes
  w.Frames(2);
  engine::SceneManager::LoadScene(1);
  w.Frames(10);  // the load, font atlases, first service polls
  for (auto _ : state) w.Frames(1);
}
BENCHMARK(BM_ServicesSceneFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
