// Per-frame overhead of the engine core: hook dispatch and the delayed-call queue.
#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// Each hook does a single increment, which keeps its own share of the measured time small.
class Spinner final : public engine::Component {
 public:
  // Bound by name because BM_PendingInvokes schedules it as the string "Tick".
  Spinner() { BindMethod("Tick", &Spinner::Tick); }
  void Update() override { ++updates; }
  void Tick() { ++ticks; }
  int updates = 0;
  int ticks = 0;
};

constexpr int kComponents = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// One frame with 10,000 components receiving Update.
void BM_UpdateDispatch(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::World world;
  // 1,000 objects with ten components each make the 10,000.
  for (int i = 0; i < kComponents / 10; ++i) {
    auto& object = engine::GameObject::Create("spinner");
    for (int j = 0; j < 10; ++j) object.AddComponent<Spinner>();
  }
  // One untimed step keeps first-frame work out of the measurement.
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  state.counters["components"] = kComponents;
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

// One frame with 10,000 delayed calls pending, none of them due.
void BM_PendingInvokes(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::World world;
  auto& object = engine::GameObject::Create("invoker");
  std::vector<Spinner*> spinners;
  for (int i = 0; i < 100; ++i) spinners.push_back(&object.AddComponent<Spinner>());
  // Each spinner gets 100 calls. The delays run from 1,000,000 to 1,009,999 seconds, about 60
  // million frames away at the least, so none falls due while timing.
  for (int i = 0; i < kComponents; ++i) spinners[i % 100]->Invoke("Tick", 1e6f + i);
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  // Read after the loop, so the counter shows how many calls are still queued.
  state.counters["pending"] = static_cast<double>(world.scheduler().pendingCallCount());
}
BENCHMARK(BM_PendingInvokes)->Unit(benchmark::kMicrosecond);

}  // namespace
