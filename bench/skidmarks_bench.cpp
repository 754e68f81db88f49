// Cost of the skid-mark mesh: a rebuild of the full ring buffer, as in a frame where four
// sliding wheels each added a section to a buffer that has wrapped.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "vehicles/Skidmarks1.h"

namespace {

using engine::Vector3;

void BM_SkidmarkRebuild(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  auto world = std::make_unique<engine::World>();
  game::Skidmarks1& marks = game::CreateSkidmarks();
  world->Step(1.0f / 60.0f);
  int last[4] = {-1, -1, -1, -1};
  int step = 0;
  const auto addFour = [&] {
    for (int w = 0; w < 4; ++w) {
      const Vector3 at{static_cast<float>(w), 0.0f, 0.3f * static_cast<float>(step)};
      last[w] = marks.AddSkidMark(at, Vector3::up(), 0.8f, last[w]);
    }
    ++step;
  };
  while (marks.numMarks() < 2 * marks.maxMarks) addFour();
  for (auto _ : state) {
    addFour();
    marks.LateUpdate();
  }
  state.counters["quads"] = static_cast<double>(marks.mesh()->vertexCount() / 4);
}
BENCHMARK(BM_SkidmarkRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
