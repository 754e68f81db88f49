// Cost of the render module's CPU side: building a level's views for the null renderer,
// procedural meshes and image decoding.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"

// Declared by hand with C linkage, which must match the definition in stb_image_write. It returns
// a heap buffer that the caller must free and writes its size in bytes to out_len.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int stride_bytes,
                                                int x, int y, int n, int* out_len);

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Pieces share the mesh and material passed in, so a scene of hundreds of objects holds only a
// handful of each.
void AddPiece(const std::shared_ptr<engine::Mesh>& mesh,
              const std::shared_ptr<engine::Material>& material, const engine::Vector3& at) {
  auto& object = engine::GameObject::Create("Piece");
  object.transform().SetPosition(at);
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

// A level-sized scene: 300 track pieces, 30 rings, 3 cars of 8 parts, 2 effects, a light bar.
void BuildLevel() {
  using namespace engine;
  auto& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0, 6, -12});
  cameraObject.transform().LookAt({0, 0, 30});
  cameraObject.AddComponent<Camera>();
  auto track = Material::Create(ShaderKind::Lit, Color::white());
  track->SetMainTexture(TextureFactory::Stripes(64, 2, Color::white(), Color::red(), false));
  auto box = MeshFactory::Box({8, 0.5f, 10});
  // Three columns at x = -9, 0 and 9, and 100 rows 10 apart. Piece 299 gets column 2 and row 99,
  // so it lies at x = 9, z = 990. The row must be divided as an integer before the cast, or the
  // three pieces of a row would drift apart in z.
  for (int i = 0; i < 300; ++i) {
    AddPiece(box, track, {static_cast<float>((i % 3) * 9 - 9), 0, static_cast<float>(i / 3) * 10});
  }
  auto gold = Material::Create(ShaderKind::Lit, Color{1, 0.8f, 0.2f, 1});
  auto ring = MeshFactory::Torus();
  for (int i = 0; i < 30; ++i) AddPiece(ring, gold, {0, 2, 8.0f * static_cast<float>(i)});
  auto paint = Material::Create(ShaderKind::Lit, Color::blue());
  auto wheel = MeshFactory::Cylinder(0.35f, 0.3f, 10);
  // Parts 0 to 3 reuse the track's box and 4 to 7 the cylinder, so the cars add just one mesh and
  // one material to the scene.
  for (int c = 0; c < 3; ++c) {
    for (int p = 0; p < 8; ++p) {
      AddPiece(p < 4 ? box : wheel, paint,
               {static_cast<float>(c * 3), 0.5f, 5.0f + static_cast<float>(p) * 0.5f});
    }
  }
  for (int e = 0; e < 2; ++e) {
    auto& effect = GameObject::Create("Effect");
    effect.transform().SetPosition({0, 1, 10.0f * static_cast<float>(e)});
    effect.AddComponent<ParticleSystem>().emission.rateOverTime = 60;
  }
  // Two point of colour for the light bar: lamp 0 is red and lamp 1 blue, both left at the default
  // position.
  for (int l = 0; l < 2; ++l) {
    auto& lamp = GameObject::Create("Lamp");
    lamp.AddComponent<Light>().color = l == 0 ? Color::red() : Color::blue();
  }
}

// One frame of a level on the null renderer: culling, sorting, particles, lights.
void BM_RenderLevelFrameNull(benchmark::State& state) {
  // Keeps log output to the console from adding to the measured frame time.
  engine::Debug::SetConsoleEnabled(false);
  engine::World world;
  world.Get<engine::Renderer>().nullBackend()->SetRecording(true);  // build the views
  BuildLevel();
  world.RunFrames(60, kFrame);  // particles reach their steady count
  // Uses the same step as the warm-up, so particles go on spawning and expiring at the settled
  // rate. The whole world step is timed, not the renderer alone.
  for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(BM_RenderLevelFrameNull)->Unit(benchmark::kMicrosecond);

void BM_MeshFactoryTorus(benchmark::State& state) {
  // Builds a new mesh on every pass, so the figure includes allocating and releasing its data.
  for (auto _ : state) benchmark::DoNotOptimize(engine::MeshFactory::Torus(1.0f, 0.15f, 20, 6));
}
BENCHMARK(BM_MeshFactoryTorus)->Unit(benchmark::kMicrosecond);

void BM_TextureDecodePng256(benchmark::State& state) {
  auto checker =
      engine::TextureFactory::Checker(256, 8, engine::Color::white(), engine::Color::black());
  int length = 0;
  // The stride is 256 pixels of 4 bytes, 1024 bytes per row with no padding. Encoding happens
  // once, before the loop, so only decoding is timed.
  unsigned char* png =
      stbi_write_png_to_mem(checker->pixels().data(), 256 * 4, 256, 256, 4, &length);
  // The span only refers to the encoded bytes, so the buffer has to stay allocated until the last
  // decode.
  const std::span<const std::uint8_t> bytes(png, static_cast<std::size_t>(length));
  for (auto _ : state) benchmark::DoNotOptimize(engine::Texture::Decode(bytes));
  // The encoder allocates with malloc by default, so the buffer goes back through free, not
  // delete.
  std::free(png);
}
BENCHMARK(BM_TextureDecodePng256)->Unit(benchmark::kMicrosecond);

}  // namespace
