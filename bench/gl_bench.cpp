// A level-sized scene (and real career levels) drawn by the GL renderer at 1280 x 720, per quality
// level: 300 track pieces, 100 coin rings, 60 barrier posts, three cars of eight parts, under the
// day look with sun shadows as the level asks. Run it under Xvfb (xvfb-run -s "-screen 0
// 1280x720x24") to time llvmpipe as a player's machine without a GPU would; without a display SDL's
// offscreen driver gives the same software renderer. Each frame ends with glFinish, so the time is
// what the rasteriser spent, not only what was queued.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <functional>
#include <memory>

#include "editor/ui/OrbitView.h"
#include "editor/ui/TrackPreview.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkyLook.h"
#include "engine/render/SpeedLines.h"
#include "engine/render/TextureFactory.h"
#include "engine/storage/PlayerPrefs.h"
#include "levelplay/Autopilot.h"
#include "scenes/RaceScene.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/level/TrackBuilder.h"
#include "tests/support/TestWorld.h"
#include "vehicles/VehiclePrefabs.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void AddPiece(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
              const Vector3& at, const Quaternion& rotation = Quaternion::identity()) {
  GameObject& object = GameObject::Create("Piece");
  object.transform().SetPositionAndRotation(at, rotation);
  object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
  object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
}

// A track that winds 1.5 km ahead of the camera, three pieces wide, rings over it and posts
// beside it; the chase camera sits behind the first car.
void BuildLevel() {
  ApplyLook("day");
  RenderSettings::SetFogDistances(80.0f, 380.0f);
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0, 4.5f, -9});
  cameraObject.transform().LookAt({0, 1, 12});
  cameraObject.AddComponent<Camera>().SetFarClipPlane(400.0f);

  auto track = Material::Create(ShaderKind::Lit, Color::white(), "Track");
  track->SetMainTexture(TextureFactory::Stripes(64, 2, Color{0.95f, 0.95f, 0.95f, 1},
                                                Color{0.85f, 0.2f, 0.2f, 1}, false));
  auto piece = MeshFactory::Box({8, 0.5f, 10});
  for (int i = 0; i < 300; ++i) {
    const float z = static_cast<float>(i / 3) * 10.0f;
    const float bend = 25.0f * std::sin(z * 0.01f);
    AddPiece(piece, track, {static_cast<float>(i % 3) * 8.0f - 8.0f + bend, 0, z});
  }
  auto gold = Material::Create(ShaderKind::Lit, Color{1.0f, 0.78f, 0.15f, 1}, "Coin");
  gold->SetColor("_EmissionColor", Color{0.25f, 0.17f, 0.0f, 1});
  auto ring = MeshFactory::Torus(1.2f, 0.2f);
  for (int i = 0; i < 100; ++i) {
    const float z = 6.0f + 9.0f * static_cast<float>(i);
    AddPiece(ring, gold, {25.0f * std::sin(z * 0.01f), 2.0f, z});
  }
  auto rail = Material::Create(ShaderKind::Lit, Color{0.85f, 0.86f, 0.9f, 1}, "Post");
  auto post = MeshFactory::Box({0.3f, 1.2f, 0.3f});
  for (int i = 0; i < 60; ++i) {
    const float z = 10.0f * static_cast<float>(i / 2);
    const float side = i % 2 == 0 ? -12.5f : 12.5f;
    AddPiece(post, rail, {side + 25.0f * std::sin(z * 0.01f), 0.85f, z});
  }
  auto paint = Material::Create(ShaderKind::Lit, Color{0.15f, 0.45f, 0.95f, 1}, "Paint");
  auto tyre = Material::Create(ShaderKind::Lit, Color{0.12f, 0.12f, 0.13f, 1}, "Tyre");
  auto body = MeshFactory::Box({1.8f, 0.7f, 3.6f});
  auto wheel = MeshFactory::Cylinder(0.35f, 0.3f, 14);
  for (int c = 0; c < 3; ++c) {
    const Vector3 at{static_cast<float>(c) * 5.0f - 5.0f, 0.75f, 2.0f + 8.0f * c};
    for (int p = 0; p < 4; ++p) AddPiece(body, paint, at + Vector3{0, 0.3f * p, 0});
    for (int w = 0; w < 4; ++w) {
      AddPiece(wheel, tyre, at + Vector3{w % 2 ? 0.95f : -0.95f, -0.4f, w < 2 ? 1.2f : -1.2f},
               Quaternion::Euler(0, 0, 90));
    }
  }
}

// Opens a hidden 1280 x 720 GL 3.3 window, builds the scene at the quality level `state.range(0)`
// and times whole frames, with the shadow pass's share as a counter.
void TimeFrames(benchmark::State& state, const std::function<void()>& build) {
  setenv("SDL_VIDEODRIVER", SDL_getenv("DISPLAY") ? "x11" : "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no SDL video");
    return;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_Window* window =
      SDL_CreateWindow("gl bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    state.SkipWithError("no GL 3.3 context");
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return;
  }
  {
    test::TestWorld w;
    Renderer& renderer = w.world().Get<Renderer>();
    auto gl = GlRenderer::Create();
    GlRenderer* backend = gl.get();
    if (!backend) {
      state.SkipWithError("GL renderer did not start");
    } else {
      renderer.Install(std::move(gl));
      renderer.SetViewport(kWidth, kHeight);
      QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
      build();
      w.Frames(5);  // uploads and shader variants
      glFinish();
      double shadowMs = 0.0;
      for (auto _ : state) {
        w.Frames(1);
        glFinish();
        shadowMs += backend->shadowPassMilliseconds();
      }
      const double frames = static_cast<double>(state.iterations());
      state.counters["shadow_ms"] = shadowMs / frames;
      state.counters["draw_calls"] = backend->lastDrawCalls();
      state.SetLabel(backend->deviceName());
      renderer.Install(nullptr);
    }
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
void BM_GlLevelFrame(benchmark::State& state) {
  TimeFrames(state, BuildLevel);
}
BENCHMARK(BM_GlLevelFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// A real career level as scene 2 builds it, its look, world below and items, seen from the
// chase camera behind the starting car, with the speed lines of top speed.
void BuildCareerView(benchmark::State& state, int index) {
  const int mode = index == 20 ? 1 : 0;  // slot 20 is the free map
  const game::LevelLoadResult loaded = game::LoadLevel(mode, index);
  if (!loaded.level) {
    state.SkipWithError(loaded.error.c_str());
    return;
  }
  const game::BuiltTrack track = game::BuildTrack(*loaded.level);
  const Vector3 at = track.vehicleStart.position;
  const Vector3 forward = track.vehicleStart.rotation * Vector3::forward();
  GameObject& car = GameObject::Create("Car");
  car.transform().SetPositionAndRotation(at, track.vehicleStart.rotation);
  game::BuildVehicleModel(0, car.transform());
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition(at - forward * 8.0f + Vector3::up() * 3.5f);
  cameraObject.transform().LookAt(at + forward * 12.0f);
  cameraObject.AddComponent<Camera>();
  cameraObject.AddComponent<engine::SpeedLines>().strength = 1.0f;
}

// Career level range(1) at quality range(0).
void BM_GlCareerFrame(benchmark::State& state) {
  TimeFrames(state, [&state] { BuildCareerView(state, static_cast<int>(state.range(1))); });
}
// Day canyon with gates, sunset city, night canyon with lamps, and the free map's open country.
BENCHMARK(BM_GlCareerFrame)
    ->ArgsProduct({{0, 1, 2}, {2, 3, 7, 20}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same frames with the 3D views drawn at range(2) % of the window and scaled up.
void BM_GlCareerFrameScaled(benchmark::State& state) {
  TimeFrames(state, [&state] {
    BuildCareerView(state, static_cast<int>(state.range(1)));
    QualitySettings::SetResolutionScale(static_cast<float>(state.range(2)) / 100.0f);
  });
}
BENCHMARK(BM_GlCareerFrameScaled)
    ->ArgsProduct({{1}, {2, 20}, {100, 75, 50}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The track editor's preview of the longest career level while a slider drags one segment's
// length back and forth: every frame rebuilds the roads from that segment on, uploads them and
// draws the level from the editor's camera. range(1): the segment (0 rebuilds all 17, 16 one).
class PreviewDrag final : public Component {
 public:
  game::LevelData level;
  Handle<game::TrackPreview> preview;
  std::size_t segment = 0;
  void Update() override {
    level.segments[segment].length += step_;
    step_ = -step_;
    if (preview) preview->Show(level);
  }

 private:
  float step_ = 2.0f;
};

void BM_GlEditorPreviewDrag(benchmark::State& state) {
  TimeFrames(state, [&state] {
    const game::LevelLoadResult loaded = game::LoadLevel(0, 19);
    if (!loaded.level) return state.SkipWithError(loaded.error.c_str());
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>().SetFarClipPlane(5000.0f);
    auto& drag = GameObject::Create("Preview").AddComponent<PreviewDrag>();
    drag.preview = drag.gameObject().AddComponent<game::TrackPreview>();
    drag.level = *loaded.level;
    drag.segment = static_cast<std::size_t>(state.range(1));
    drag.preview->Show(drag.level);
    game::OrbitView view;
    view.Frame(drag.preview->TrackBounds(), 60.0f, 16.0f / 9.0f);
    cameraObject.transform().SetPositionAndRotation(view.Eye(), view.Rotation());
  });
}
BENCHMARK(BM_GlEditorPreviewDrag)
    ->ArgsProduct({{1}, {0, 16}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Race 0 as scene 3 builds it, eight seconds in: the autopilot's car among the opponents with
// their name labels, the live place and the driving screen.
void BM_GlRaceFrame(benchmark::State& state) {
  TimeFrames(state, [] {
    PlayerPrefs::SetInt("Mode", 3);
    PlayerPrefs::SetInt("LevelNo", 0);
    game::Autopilot::requested = true;
    game::RegisterRaceScene();
    SceneManager::LoadScene(3);
    World::Current().RunFrames(8 * 60);
  });
  game::Autopilot::requested = false;
}
BENCHMARK(BM_GlRaceFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
