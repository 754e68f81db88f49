// Renders through the real GL backend in an SDL window of the offscreen driver (no display
// needed). Skipped when no GL 3.3 context can be had.
#include <SDL.h>
#include <gtest/gtest.h>

#include <stb_image_write.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/TextureFactory.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestWorld.h"

#include "engine/platform/DriverAllocations.h"

#if defined(SKYRAMP_ADDRESS_SANITIZER)
// Mesa (llvmpipe compiles shader variants on first draws) and SDL keep driver allocations past
// context teardown, where LeakSanitizer can no longer name their module. The GL cases run with
// leak checking paused; the null-renderer cases cover our own allocations.
#define DRIVER_ALLOCATIONS_BEGIN __lsan_disable()
// Calls to disable and enable must be paired; LeakSanitizer treats an unmatched enable as an
// error. The fixture's paused_ flag keeps the pair balanced when a test is skipped.
#define DRIVER_ALLOCATIONS_END __lsan_enable()
#else
#define DRIVER_ALLOCATIONS_BEGIN
#define DRIVER_ALLOCATIONS_END
#endif

namespace engine {
namespace {

// Size of both the window and the viewport. Pixel positions in the tests are derived from it, or,
// like 300 and 160 in the overlay test, chosen to fit inside it.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

// Opens one window and GL context for the whole suite, and installs a fresh GL backend for every
// test. A test builds its scene in w_, calls Frame to draw and read it back, and looks at pixels
// with At. Without a context the tests are skipped, not failed.
class GlRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The final 0 keeps a driver already chosen in the environment. It must be set before
    // SDL_Init, which reads it.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    DRIVER_ALLOCATIONS_BEGIN;
    OpenContext();
    DRIVER_ALLOCATIONS_END;
  }
  // Leaves context_ null on any failure, which SetUp takes as the sign to skip. The early returns
  // are the reason for a separate function: the caller still reaches the macro that turns leak
  // checking back on.
  static void OpenContext() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    // SDL applies these attributes when the window and context are created, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    window_ = SDL_CreateWindow("render test", 0, 0, kWidth, kHeight,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) return;
    context_ = SDL_GL_CreateContext(window_);
  }
  static void TearDownTestSuite() {
    DRIVER_ALLOCATIONS_BEGIN;
    // The context goes before the window it was made for, and both before SDL itself shuts down.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
    DRIVER_ALLOCATIONS_END;
  }

  void SetUp() override {
    // The skip returns from SetUp at once, before leak checking is paused, so paused_ stays false.
    if (!context_) GTEST_SKIP() << "no GL 3.3 context: " << SDL_GetError();
    // Creating the backend needs a current context on this thread.
    SDL_GL_MakeCurrent(window_, context_);
    DRIVER_ALLOCATIONS_BEGIN;
    // Set right after the pause and before the assertion below, so that TearDown undoes the pause
    // even when creating the backend fails.
    paused_ = true;
    auto gl = GlRenderer::Create();
    ASSERT_NE(gl, nullptr);
    Renderer& renderer = Renderer::Current();
    renderer.Install(std::move(gl));
    renderer.SetViewport(kWidth, kHeight);
  }

  // GoogleTest calls this even after SetUp skipped or failed, hence the check of the flag.
  void TearDown() override {
    if (paused_) {
      Renderer::Current().Install(nullptr);  // GL names go while the context is current
      DRIVER_ALLOCATIONS_END;
    }
  }

  // Advances the world by one frame, which draws the scene and whatever was put in the overlay,
  // then copies the pixels back.
  FrameCapture Frame() {
    w_.Frames(1);
    return Renderer::Current().ReadPixels();
  }
  // Four bytes per pixel, rows stored from the bottom up, so y = 0 is the lowest row. Pixel (2, 2)
  // of a 320 wide frame starts at byte (2 * 320 + 2) * 4 = 2568. There is no bounds check; x and y
  // must lie inside the frame.
  static Color32 At(const FrameCapture& f, int x, int y) {
    const std::uint8_t* p = f.rgba.data() + (static_cast<std::size_t>(y) * f.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  // Being a member, the world is destroyed only after TearDown has removed the GL backend.
  test::TestWorld w_;
  bool paused_ = false;
  // Static because they outlive the single test: GoogleTest makes a new fixture object for each
  // one.
  static SDL_Window* window_;
  static SDL_GLContext context_;
};

SDL_Window* GlRendererTest::window_ = nullptr;
SDL_GLContext GlRendererTest::context_ = nullptr;

TEST_F(GlRendererTest, ABoxInFrontOfTheCameraShowsItsColourAtTheCentre) {
  Camera& camera = test::MakeCamera({0, 0, -5});
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.SetBackgroundColor(Color::black());
  auto red = Material::Create(ShaderKind::Unlit, Color::red());
  test::MakeBox({0, 0, 0}, red);
  // Fog would mix its own colour into the box, and the centre pixel is compared exactly.
  RenderSettings::SetFog(false);

  FrameCapture frame = Frame();
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  EXPECT_EQ(At(frame, kWidth / 2, kHeight / 2), (Color32{255, 0, 0, 255}));
  // Near the corner only the clear colour shows, which proves that the box doesn't simply fill the
  // frame.
  EXPECT_EQ(At(frame, 2, 2), (Color32{0, 0, 0, 255}));

  // The shared material changes what is drawn at once.
  red->SetColor(Color::green());
  frame = Frame();
  EXPECT_EQ(At(frame, kWidth / 2, kHeight / 2), (Color32{0, 255, 0, 255}));
}

// The window gets the finished frame pixel for pixel, overlay and smoothing included, at every
// quality (the frame target is drawn into it, not blitted).
TEST_F(GlRendererTest, TheWindowShowsTheFinishedFrame) {
  Camera& camera = test::MakeCamera({0, 0, -5});
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.SetBackgroundColor(Color{0.2f, 0.4f, 0.6f, 1.0f});
  test::MakeBox({0, 0, 0}, Material::Create(ShaderKind::Unlit, Color::red()));
  GameObject& tilted = test::MakeBox({1.2f, 0.3f, 0}, Material::Create()).gameObject();
  tilted.transform().SetRotation(Quaternion::Euler(0, 0, 30));
  for (int quality = 0; quality < QualitySettings::kLevelCount; ++quality) {
    QualitySettings::SetQualityLevel(quality);
    const FrameCapture frame = Frame();
    std::vector<std::uint8_t> shown(frame.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
    for (std::size_t i = 3; i < shown.size(); i += 4) shown[i] = frame.rgba[i];  // no alpha there
    EXPECT_EQ(shown, frame.rgba) << "quality " << quality;
  }
}

TEST_F(GlRendererTest, AChangedMeshIsUploadedAgain) {
  Camera& camera = test::MakeCamera({0, 0, -5});
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.SetBackgroundColor(Color::black());
  MeshRenderer& box = test::MakeBox({0, 0, 0}, Material::Create(ShaderKind::Unlit, Color::white()));
  auto mesh = MeshFactory::Box();
  box.GetComponent<MeshFilter>()->SetSharedMesh(mesh);
  EXPECT_EQ(At(Frame(), kWidth / 2, kHeight / 2), (Color32{255, 255, 255, 255}));

  // The drawn mesh let go of its CPU copy, so the new shape comes from a fresh box.
  std::vector<Vector3> moved = MeshFactory::Box()->vertices();
  for (Vector3& v : moved) v.x += 3.0f;  // out of the centre
  mesh->SetVertices(moved);
  EXPECT_EQ(At(Frame(), kWidth / 2, kHeight / 2), (Color32{0, 0, 0, 255}));
}

// Once uploaded, a static mesh drops its arrays but keeps its counts and bounds, and goes on
// being drawn; one that asked to keep them, or is refilled often, keeps them.
TEST_F(GlRendererTest, AnUploadedStaticMeshLetsGoOfItsCpuCopy) {
  Camera& camera = test::MakeCamera({0, 0, -5});
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.SetBackgroundColor(Color::black());
  MeshRenderer& box = test::MakeBox({0, 0, 0}, Material::Create(ShaderKind::Unlit, Color::white()));
  struct Case {
    const char* name;
    bool keep;
    bool dynamic;
    bool keepsCopy;
  };
  for (const Case& c : {Case{"static", false, false, false}, Case{"kept", true, false, true},
                        Case{"dynamic", false, true, true}}) {
    auto mesh = MeshFactory::Box();
    if (c.keep) mesh->KeepCpuCopy();
    if (c.dynamic) mesh->MarkDynamic();
    const int vertices = mesh->vertexCount();
    const std::int64_t triangles = mesh->triangleCount();
    const Bounds bounds = mesh->bounds();
    box.GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    for (int frame = 0; frame < 2; ++frame) {
      EXPECT_EQ(At(Frame(), kWidth / 2, kHeight / 2), (Color32{255, 255, 255, 255}))
          << c.name << " frame " << frame;
    }
    EXPECT_EQ(mesh->hasCpuCopy(), c.keepsCopy) << c.name;
    EXPECT_EQ(mesh->vertices().empty(), !c.keepsCopy) << c.name;
    EXPECT_EQ(mesh->vertexCount(), vertices) << c.name;
    EXPECT_EQ(mesh->triangleCount(), triangles) << c.name;
    EXPECT_EQ(mesh->bounds().center, bounds.center) << c.name;
    EXPECT_EQ(mesh->bounds().extents, bounds.extents) << c.name;
  }
}

TEST_F(GlRendererTest, LitFacesAreShadedFlatAndTheSkyFillsTheBackground) {
  Camera& camera = test::MakeCamera({0, 1.5f, -4});
  camera.transform().LookAt({0, 0, 0});
  test::MakeBox({0, 0, 0}, Material::Create(ShaderKind::Lit, Color{0.9f, 0.2f, 0.2f, 1}));
  const FrameCapture frame = Frame();
  // The centre ray meets the front face about 0.19 above its middle; ten pixels lower is still on
  // that face and further from its top edge.
  const Color32 face = At(frame, kWidth / 2, kHeight / 2 - 10);
  // Compares channels, not exact values, since lighting scales them. The material's red is 4.5
  // times its green, which leaves room for light that isn't white.
  EXPECT_GT(face.r, 2 * face.g);  // still red, lit
  EXPECT_GT(face.r, 60);
  // Two rows from the top of the picture. The clear flags are left alone here so that the sky is
  // drawn.
  const Color32 sky = At(frame, kWidth / 2, kHeight - 2);
  EXPECT_GT(sky.b, sky.r);  // blue day sky above
}

TEST_F(GlRendererTest, OverlayDrawsOnTopWithinItsClip) {
  Camera& camera = test::MakeCamera({0, 0, -5});
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.SetBackgroundColor(Color::black());
  test::MakeBox({0, 0, 0}, Material::Create(ShaderKind::Unlit, Color::red()));
  DrawList2D& overlay = Renderer::Current().overlay();
  // The clip ends at x = 160 while the quad spans all 320 pixels, so the right half must stay red.
  overlay.PushClip({0, 0, kWidth / 2.0f, static_cast<float>(kHeight)});
  overlay.AddQuad(nullptr, {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)},
                  {0, 0, 1, 1}, Color{0, 0, 1, 0.5f});
  overlay.PopClip();
  // One texel per cell. Drawn 20 pixels wide, each cell covers 10, so x = 305 and x = 315 fall in
  // neighbouring cells. Linear filtering would blend the two colours there. The local variable
  // also keeps the texture alive until the frame is drawn, as the overlay is given a bare pointer.
  auto texture = TextureFactory::Checker(2, 2, Color::white(), Color::black());
  texture->SetFilterMode(FilterMode::Point);
  overlay.AddQuad(texture.get(), {300, 160, 20, 20}, {0, 0, 1, 1}, Color::white());
  const FrameCapture frame = Frame();
  // Eight pixels left of the clip edge, and later eight to the right. Half of 255 is 127.5, so the
  // tolerance of 2 covers rounding either way.
  const Color32 covered = At(frame, kWidth / 2 - 8, kHeight / 2);
  EXPECT_NEAR(covered.r, 128, 2);  // red under half-transparent blue
  EXPECT_NEAR(covered.b, 128, 2);
  EXPECT_EQ(covered.a, 255);
  EXPECT_EQ(At(frame, kWidth / 2 + 8, kHeight / 2), (Color32{255, 0, 0, 255}));  // clipped
  EXPECT_EQ(At(frame, 305, 165), (Color32{255, 255, 255, 255}));  // checker bottom-left cell
  EXPECT_EQ(At(frame, 315, 165), (Color32{0, 0, 0, 255}));
}

TEST_F(GlRendererTest, HighQualityMultisamplesAndStillReadsBack) {
  QualitySettings::SetQualityLevel(2);
  Camera& camera = test::MakeCamera({0, 0, -5});
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.SetBackgroundColor(Color::black());
  test::MakeBox({0, 0, 0}, Material::Create(ShaderKind::Unlit, Color::white()));
  // GL can't read pixels directly from a multisampled framebuffer object; the samples have to be
  // resolved first. The centre lies well inside the box, so every sample there is white.
  EXPECT_EQ(At(Frame(), kWidth / 2, kHeight / 2), (Color32{255, 255, 255, 255}));
  // The sample count belongs to the GL backend and not to the general interface, hence the cast.
  // It is read after a frame has been drawn at the new level.
  auto* gl = dynamic_cast<GlRenderer*>(&Renderer::Current().backend());
  ASSERT_NE(gl, nullptr);
  EXPECT_GT(gl->msaaSamples(), 1);
}

// Medium quality smooths the stair steps of a slanted edge with its post pass; low draws them
// hard, unless the views are drawn at half resolution and blown up, which softens them too. The
// picture keeps the frame's size and the 2D overlay drawn on top stays crisp in every case. With
// multisampling, the smaller picture is resolved before it is scaled.
TEST_F(GlRendererTest, SmoothingAndScalingSoftenSlantedEdgesButNotTheOverlay) {
  Camera& camera = test::MakeCamera({0, 0, -5});
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.SetBackgroundColor(Color::black());
  RenderSettings::SetFog(false);
  MeshRenderer& box = test::MakeBox({0, 0, 0}, Material::Create(ShaderKind::Unlit, Color::white()));
  box.transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, 25.0f));
  auto texture = TextureFactory::Checker(2, 2, Color::white(), Color::black());
  texture->SetFilterMode(FilterMode::Point);
  auto* gl = dynamic_cast<GlRenderer*>(&Renderer::Current().backend());
  ASSERT_NE(gl, nullptr);
  const auto greys = [](const FrameCapture& f) {
    int count = 0;
    for (std::size_t i = 0; i < f.rgba.size(); i += 4) count += f.rgba[i] > 8 && f.rgba[i] < 247;
    return count;
  };
  const struct {
    int level;
    float scale;
    bool smoothed, soft;
  } cases[] = {{0, 1.0f, false, false}, {1, 1.0f, true, true}, {0, 0.5f, false, true}};
  for (const auto& c : cases) {
    QualitySettings::SetQualityLevel(c.level);
    QualitySettings::SetResolutionScale(c.scale);
    Renderer::Current().overlay().AddQuad(texture.get(), {20, 20, 20, 20}, {0, 0, 1, 1},
                                          Color::white());
    const FrameCapture frame = Frame();
    const std::string what = "quality " + std::to_string(c.level) + " scale " +
                             std::to_string(c.scale) + ": " + std::to_string(greys(frame));
    EXPECT_EQ(frame.width, kWidth) << what;
    EXPECT_EQ(frame.height, kHeight) << what;
    EXPECT_EQ(gl->edgesSmoothed(), c.smoothed) << what;
    // The box's outline is a few hundred pixels long: softened, most of it turns grey.
    EXPECT_EQ(greys(frame) > 200, c.soft) << what;
    EXPECT_EQ(At(frame, kWidth / 2, kHeight / 2), (Color32{255, 255, 255, 255})) << what;
    EXPECT_EQ(At(frame, 25, 25), (Color32{255, 255, 255, 255})) << what;
    EXPECT_EQ(At(frame, 35, 25), (Color32{0, 0, 0, 255})) << what;
  }
  QualitySettings::SetQualityLevel(2);
  const FrameCapture multisampled = Frame();
  EXPECT_EQ(At(multisampled, kWidth / 2, kHeight / 2), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(At(multisampled, 2, 2), (Color32{0, 0, 0, 255}));
}

TEST_F(GlRendererTest, ResourcesOutliveOrDieBeforeTheirRenderer) {
  test::MakeCamera({0, 0, -5});
  MeshRenderer& box = test::MakeBox({0, 0, 0}, Material::Create());
  Frame();
  // The mesh dies while the renderer lives; the next frame deletes its GL names.
  auto sphere = MeshFactory::Sphere();
  sphere->KeepCpuCopy();  // drawn by two renderers
  box.GetComponent<MeshFilter>()->SetSharedMesh(sphere);
  Frame();
  // A fresh renderer re-creates what the old one had uploaded.
  Renderer::Current().Install(GlRenderer::Create());
  const FrameCapture frame = Frame();
  EXPECT_FALSE(frame.empty());
}

// Many rings and posts of a few meshes and materials, lit and shadowed: instanced, they take
// a handful of calls and give exactly the picture they give one by one.
TEST_F(GlRendererTest, InstancedDrawingMatchesDrawingOneByOne) {
  QualitySettings::SetQualityLevel(2);  // two shadow cascades, both drawn instanced too
  Camera& camera = test::MakeCamera({3, 6, -10});
  camera.transform().LookAt({0, 0, 20});
  auto gold = Material::Create(ShaderKind::Lit, Color{1.0f, 0.78f, 0.15f, 1});
  auto post = Material::Create(ShaderKind::Lit, Color{0.9f, 0.9f, 0.95f, 1});
  // All 40 rings share this mesh and all posts the next one. Instances can share a call only if
  // mesh and material are the same.
  auto ring = MeshFactory::Torus(1.0f, 0.2f);
  auto box = MeshFactory::Box({0.3f, 2.0f, 0.3f});
  for (int i = 0; i < 40; ++i) {
    const float z = 2.0f * static_cast<float>(i);
    GameObject& r = GameObject::Create("Ring");
    // i % 3 puts the rings in columns at x = -3, 0 and 3. Together with the turn of 9° per ring
    // this makes the instance matrices differ in rotation as well as position.
    r.transform().SetPosition({static_cast<float>(i % 3) * 3.0f - 3.0f, 1.5f, z});
    r.transform().SetRotation(Quaternion::Euler(0, static_cast<float>(i) * 9.0f, 0));
    r.AddComponent<MeshFilter>().SetSharedMesh(ring);
    r.AddComponent<MeshRenderer>().SetSharedMaterial(gold);
    MeshRenderer& p = test::MakeBox({-6.0f, 1.0f, z}, post, "Post");
    // Replaces the mesh that MakeBox gave this post with the shared one.
    p.GetComponent<MeshFilter>()->SetSharedMesh(box);
  }
  MeshRenderer& ground = test::MakeBox({0, -0.5f, 40}, post, "Ground");
  ground.transform().SetLocalScale({40, 1, 100});

  auto* gl = dynamic_cast<GlRenderer*>(&Renderer::Current().backend());
  ASSERT_NE(gl, nullptr);
  gl->SetInstancing(true);
  // Nothing in the scene moves between the two frames, so any difference comes from the way of
  // drawing. The call count covers the last frame only and is read before the next one.
  const FrameCapture batched = Frame();
  const int batchedCalls = gl->lastDrawCalls();
  gl->SetInstancing(false);
  const FrameCapture single = Frame();
  const int singleCalls = gl->lastDrawCalls();
  // Fewer than a fifth of the calls: 20 batched calls would need at least 101 single ones.
  EXPECT_LT(batchedCalls * 5, singleCalls);
  ASSERT_EQ(batched.rgba.size(), single.rgba.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < batched.rgba.size(); ++i)
    differing += batched.rgba[i] != single.rgba[i];
  // Not one byte may differ, so both paths have to compute positions and colours identically.
  EXPECT_EQ(differing, 0u);
}

// Track pieces of different shapes merged per material look as they did, in far fewer calls.
TEST_F(GlRendererTest, MergedStaticPiecesDrawTheSamePicture) {
  QualitySettings::SetQualityLevel(1);
  Camera& camera = test::MakeCamera({2, 7, -12});
  camera.transform().LookAt({0, 0, 15});
  auto track = Material::Create(ShaderKind::Lit, Color{0.9f, 0.3f, 0.25f, 1});
  auto rail = Material::Create(ShaderKind::Lit, Color{0.8f, 0.82f, 0.9f, 1});
  GameObject& level = GameObject::Create("Track");
  level.transform().SetPosition({1, 0, 2});
  level.transform().SetRotation(Quaternion::Euler(0, 10, 0));
  // Merged after they were drawn, so they keep what the batcher reads.
  const auto kept = [](std::shared_ptr<Mesh> mesh) {
    mesh->KeepCpuCopy();
    return mesh;
  };
  for (int i = 0; i < 12; ++i) {
    GameObject& piece = GameObject::Create("Piece");
    piece.transform().SetParent(&level.transform(), false);
    piece.transform().SetLocalPosition({0, 0.2f * static_cast<float>(i), 6.0f * i});
    piece.transform().SetLocalRotation(Quaternion::Euler(-4, 3.0f * i, 0));
    piece.AddComponent<MeshFilter>().SetSharedMesh(
        kept(i % 3 == 2 ? MeshFactory::Wedge({6, 1, 6}) : MeshFactory::Box({6, 0.5f, 6})));
    piece.AddComponent<MeshRenderer>().SetSharedMaterial(track);
    for (float side : {-1.0f, 1.0f}) {
      GameObject& post = GameObject::Create("Rail");
      post.transform().SetParent(&piece.transform(), false);
      post.transform().SetLocalPosition({side * 3.2f, 0.6f, 0});
      post.transform().SetLocalScale({side * 0.3f, 1.2f, 5.5f});  // one side mirrored
      post.AddComponent<MeshFilter>().SetSharedMesh(kept(MeshFactory::Box()));
      post.AddComponent<MeshRenderer>().SetSharedMaterial(rail);
    }
  }
  auto* gl = dynamic_cast<GlRenderer*>(&Renderer::Current().backend());
  ASSERT_NE(gl, nullptr);
  gl->SetInstancing(false);  // one call per piece before, one per merged mesh after
  const FrameCapture pieces = Frame();
  const int pieceCalls = gl->lastDrawCalls();
  EXPECT_EQ(StaticBatching::Combine(level, 500.0f), 2);  // one square holds the whole track
  const FrameCapture merged = Frame();
  EXPECT_LT(gl->lastDrawCalls() * 8, pieceCalls);
  ASSERT_EQ(pieces.rgba.size(), merged.rgba.size());
  // The same triangles, placed on the CPU instead of the GPU: at most a few edge pixels differ.
  std::size_t differing = 0;
  for (std::size_t i = 0; i < pieces.rgba.size(); i += 4) {
    int most = 0;
    for (int c = 0; c < 3; ++c)
      most = std::max(most, std::abs(pieces.rgba[i + c] - merged.rgba[i + c]));
    differing += most > 8;
  }
  EXPECT_LT(differing, pieces.rgba.size() / 4 / 200);
}

// Shadowed faces keep the sky's light; a box in the sun throws a darker patch on the ground.
TEST_F(GlRendererTest, SunShadowsDarkenTheGroundButNeverToBlack) {
  Camera& camera = test::MakeCamera({0, 10, 10});  // looking back at the shadow side
  camera.transform().LookAt({0, 0, 2});
  GameObject& sun = GameObject::Create("Sun");
  auto& light = sun.AddComponent<Light>();
  light.type = LightType::Directional;
  // The light moves 0.6 along z for each unit it falls. The block is 3 high and its far face
  // stands at z = 1, so its shadow covers the ground from z = 1 to 2.8, with the dark sample point
  // at 1.8 inside.
  sun.transform().SetRotation(Quaternion::LookRotation({0, -1, 0.6f}));
  RenderSettings::SetSun(&light);
  RenderSettings::SetFog(false);
  auto white = Material::Create(ShaderKind::Lit, Color::white());
  // One unit thick and centred at -0.5, which puts its top at y = 0, where both sample points lie.
  MeshRenderer& ground = test::MakeBox({0, -0.5f, 0}, white, "Ground");
  ground.transform().SetLocalScale({40, 1, 40});
  MeshRenderer& block = test::MakeBox({0, 1.5f, 0}, white, "Block");
  block.transform().SetLocalScale({2, 3, 2});
  // The sun goes down +z at 60° from overhead: the block's shadow lies just beyond it.
  const Vector3 inShadow{0, 0, 1.8f}, inSun{6, 0, 1.8f};
  // Finds the pixel that shows a world point. This works because screen points and captured rows
  // both count from the bottom left.
  const auto at = [&](const FrameCapture& f, const Vector3& p) {
    const Vector3 s = camera.WorldToScreenPoint(p);
    return At(f, static_cast<int>(s.x), static_cast<int>(s.y));
  };
  QualitySettings::SetQualityLevel(0);
  const FrameCapture flat = Frame();
  // Without a shadow map the two points differ only in position on the same flat, evenly lit face,
  // so nearly equal values are expected.
  EXPECT_NEAR(at(flat, inShadow).r, at(flat, inSun).r, 3) << "no shadow map at quality 0";
  for (int level : {1, 2}) {
    QualitySettings::SetQualityLevel(level);
    const FrameCapture shaded = Frame();
    const Color32 dark = at(shaded, inShadow), lit = at(shaded, inSun);
    // The channel is a byte promoted to int, so adding 40 can't wrap round at 255. With a lit
    // value of 200, the dark one must lie between 61 and 159 to pass both checks.
    EXPECT_LT(dark.r + 40, lit.r) << "quality " << level;
    EXPECT_GT(dark.r, 60) << "ambient light still reaches quality " << level;
  }
}

// With SKYRAMP_RENDER_SHOT=file.png, writes a picture of a small track scene to judge the look.
TEST_F(GlRendererTest, LookSample) {
  const char* path = std::getenv("SKYRAMP_RENDER_SHOT");
  if (!path) GTEST_SKIP() << "set SKYRAMP_RENDER_SHOT to write the picture";
  // Larger than the usual viewport, for a picture worth looking at. It doesn't affect later tests,
  // since SetUp sets the size again.
  Renderer::Current().SetViewport(1280, 720);
  Camera& camera = test::MakeCamera({-4, 5, -12});
  camera.transform().LookAt({0, 1, 12});
  auto stripes = TextureFactory::Stripes(64, 2, Color{0.95f, 0.95f, 0.95f, 1},
                                         Color{0.85f, 0.2f, 0.2f, 1}, false);
  auto track = Material::Create(ShaderKind::Lit, Color::white(), "Track");
  track->SetMainTexture(stripes);
  track->SetMainTextureScale({1, 20});
  GameObject& road = GameObject::Create("Road");
  road.transform().SetPosition({0, 0, 60});
  // 160 long and centred at z = 60, so the road runs from -20 to 140 and starts behind the camera.
  road.AddComponent<MeshFilter>().SetSharedMesh(MeshFactory::Box({8, 0.6f, 160}));
  road.AddComponent<MeshRenderer>().SetSharedMaterial(track);
  auto gold = Material::Create(ShaderKind::Lit, Color{1.0f, 0.78f, 0.15f, 1});
  // Adds a little light of the material's own, so that the rings stay golden on their shaded side.
  gold->SetColor("_EmissionColor", Color{0.25f, 0.17f, 0.0f, 1});
  for (int i = 0; i < 4; ++i) {
    GameObject& ring = GameObject::Create("Ring");
    ring.transform().SetPosition({0, 2.0f, 10.0f + 12.0f * static_cast<float>(i)});
    ring.AddComponent<MeshFilter>().SetSharedMesh(MeshFactory::Torus(1.4f, 0.18f));
    ring.AddComponent<MeshRenderer>().SetSharedMaterial(gold);
  }
  auto glow = Material::Create(ShaderKind::Emissive, Color{0.2f, 1.0f, 0.6f, 1});
  for (float x : {-4.5f, 4.5f}) {
    GameObject& post = GameObject::Create("Gate");
    post.transform().SetPosition({x, 2.5f, 70});
    post.AddComponent<MeshFilter>().SetSharedMesh(MeshFactory::Box({0.5f, 5, 0.5f}));
    post.AddComponent<MeshRenderer>().SetSharedMaterial(glow);
  }
  auto body = Material::Create(ShaderKind::Lit, Color{0.15f, 0.45f, 0.95f, 1});
  MeshRenderer& car = test::MakeBox({0, 0.9f, 3}, body, "Car");
  car.transform().SetLocalScale({1.8f, 0.7f, 3.6f});
  car.blobShadow = true;
  GameObject& ramp = GameObject::Create("Ramp");
  ramp.transform().SetPosition({0, 1.3f, 40});
  ramp.AddComponent<MeshFilter>().SetSharedMesh(MeshFactory::Wedge({8, 2, 6}));
  ramp.AddComponent<MeshRenderer>().SetSharedMaterial(
      Material::Create(ShaderKind::Lit, Color{1.0f, 0.55f, 0.1f, 1}));
  GameObject& ground = GameObject::Create("Ground");
  ground.transform().SetPosition({0, -60, 200});
  ground.AddComponent<MeshFilter>().SetSharedMesh(MeshFactory::Plane(2000, 2000, 1));
  auto grass = Material::Create(ShaderKind::Lit, Color{0.35f, 0.7f, 0.3f, 1});
  grass->SetMainTexture(
      TextureFactory::Checker(64, 2, Color::white(), Color{0.85f, 0.9f, 0.85f, 1}));
  grass->SetMainTextureScale({60, 60});
  ground.AddComponent<MeshRenderer>().SetSharedMaterial(grass);
  const FrameCapture frame = Frame();
  // The captured rows run from the bottom up, while a PNG starts at the top. The setting is global
  // to stb_image_write.
  stbi_flip_vertically_on_write(1);
  // Returns 0 on failure, for instance when the path can't be written. The last argument is the
  // length of a row in bytes, 1280 * 4 = 5120.
  ASSERT_NE(stbi_write_png(path, frame.width, frame.height, 4, frame.rgba.data(), frame.width * 4),
            0);
}

}  // namespace
}  // namespace engine
