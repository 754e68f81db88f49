// One frame of the widget gallery (every widget, five meshes, a particle effect) on a recording
// null renderer: the CPU cost of the UI layout and draw lists, the render collection and the game
// loop, without rasterising. The GL cost under Xvfb is measured with the windowed run instead.
#include <benchmark/benchmark.h>

#include "engine/core/SceneManager.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "scenes/test/Gallery.h"
#include "tests/support/TestWorld.h"

namespace {

void BM_GalleryFrame(benchmark::State& state) {
  engine::test::TestWorld w;
  w.world().Get<engine::Renderer>().nullBackend()->SetRecording(true);  // build the draw lists
  game::RegisterGalleryScene();
  engine::SceneManager::LoadScene("gallery");
  w.Frames(3);  // the load, then font atlases and first uploads
  for (auto _ : state) w.Frames(1);
  engine::NullRenderer* null = w.world().Get<engine::Renderer>().nullBackend();
  if (null) {
    state.counters["drawCalls"] = null->lastFrame().drawCalls;
    state.counters["triangles"] = static_cast<double>(null->lastFrame().triangles);
    state.counters["uiTriangles"] = static_cast<double>(null->lastFrame().overlayTriangles);
  }
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
