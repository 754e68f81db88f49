/*
 * Steps whole frames through a null backend that records what it was asked to draw, then compares
 * those records with the scene. A test builds its world first, places cameras, boxes, lights or
 * hooks through static calls, runs Frames, and reads the views, counts and overlay triangles of
 * the last frame. The records describe only that last frame, so a change to the scene or the
 * settings shows there only after another Frames call, and a reference into the views is read
 * before the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

TEST(RendererTest, WorldStartsWithTheNullRendererAndCanSwapBack) {
  test::RecordingWorld w;
  Renderer& renderer = Renderer::Current();
  EXPECT_EQ(renderer.backend().name(), "null");
  EXPECT_EQ(renderer.order(), 50);
  EXPECT_TRUE(renderer.ReadPixels().empty());
  // Installing null does not leave the renderer without a backend: a null one takes its place.
  renderer.Install(nullptr);
  ASSERT_NE(renderer.nullBackend(), nullptr);
}

TEST(RendererTest, AHeadlessFrameBuildsNothingUntilATestAsksForTheCounts) {
  // This is the plain TestWorld, so recording is off until SetRecording(true) further down.
  test::TestWorld w;
  test::MakeCamera({0, 0, -10});
  test::MakeBox({}, Material::Create());
  // Queued although nothing is recorded, to show that the overlay is emptied by the frame and not
  // by the counting.
  Renderer::Current().overlay().AddQuad(nullptr, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white());
  w.Frames(1);
  // The frame itself is counted even when no views are built for it.
  EXPECT_EQ(test::Null().framesDrawn(), 1u);
  EXPECT_TRUE(test::Null().lastViews().empty());
  EXPECT_EQ(test::Null().lastFrame().drawCalls, 0);
  EXPECT_EQ(test::Null().lastFrame().overlayTriangles, 0);
  EXPECT_TRUE(Renderer::Current().overlay().empty()) << "the frame's overlay is still dropped";

  // From here the same scene yields one view and one draw call, for the single box; so the zeros
  // above came from the recording switch and not from an empty scene.
  test::Null().SetRecording(true);
  w.Frames(1);
  ASSERT_EQ(test::Null().lastViews().size(), 1u);
  EXPECT_EQ(test::Null().lastFrame().drawCalls, 1);
}

TEST(RendererTest, DisabledOrInactiveRenderersAndOffscreenObjectsAreNotDrawn) {
  test::RecordingWorld w;
  test::MakeCamera({0, 0, -10});
  auto material = Material::Create();
  MeshRenderer& shown = test::MakeBox({0, 0, 0}, material);
  // The boxes stand at different x positions so that a draw item can be traced back to its box by
  // its model matrix.
  MeshRenderer& hidden = test::MakeBox({1, 0, 0}, material);
  MeshRenderer& inactive = test::MakeBox({-1, 0, 0}, material);
  test::MakeBox({0, 0, -30}, material);   // behind the camera
  test::MakeBox({0, 0, 5000}, material);  // beyond the far clip
  hidden.SetEnabled(false);
  inactive.gameObject().SetActive(false);
  w.Frames(1);
  auto items = test::DrawnItems();
  ASSERT_EQ(items.size(), 1u);
  // One box is 6 faces of 2 triangles, so 12 means that exactly one of the five boxes was drawn.
  EXPECT_EQ(test::Null().lastFrame().triangles, 12);

  // Swapping which box is enabled keeps the count at one, so only the position below can tell that
  // the right one is drawn.
  hidden.SetEnabled(true);
  shown.SetEnabled(false);
  w.Frames(1);
  items = test::DrawnItems();
  ASSERT_EQ(items.size(), 1u);
  // Row 0, column 3 of the model matrix holds the x translation.
  EXPECT_FLOAT_EQ(items[0].model(0, 3), 1.0f);  // the box at x = 1
}

TEST(RendererTest, AnObjectBeingDestroyedIsNotDrawnInItsLastFrame) {
  test::RecordingWorld w;
  test::MakeCamera({0, 0, -10});
  auto material = Material::Create();
  MeshRenderer& parent = test::MakeBox({0, 0, 0}, material, "Parent");
  MeshRenderer& child = test::MakeBox({1, 0, 0}, material, "Child");
  // Only the parent is passed to Destroy below, so the child must be left out because of this link
  // alone.
  child.transform().SetParent(&parent.transform());
  w.Frames(1);
  // Both boxes are drawn once before the destruction, which proves that the empty list afterwards
  // is not due to culling.
  ASSERT_EQ(test::DrawnItems().size(), 2u);
  Object::Destroy(parent.gameObject());  // it and its child go at the end of the next frame
  w.Frames(1);
  EXPECT_TRUE(test::DrawnItems().empty());
}

TEST(RendererTest, CullingMaskSkipsLayers) {
  test::RecordingWorld w;
  Camera& camera = test::MakeCamera({0, 0, -10});
  MeshRenderer& box = test::MakeBox({}, Material::Create());
  box.gameObject().SetLayer(5);
  // Clears bit 5 and leaves the other bits set, so the camera skips layer 5 and nothing else.
  camera.SetCullingMask(~(1 << 5));
  w.Frames(1);
  EXPECT_TRUE(test::DrawnItems().empty());
}

TEST(RendererTest, SubmeshesShowTheirOwnMaterials) {
  test::RecordingWorld w;
  test::MakeCamera({0, 0, -10});
  // The box starts without a material; the pair set further down replaces it.
  MeshRenderer& r = test::MakeBox({}, nullptr);
  auto mesh = MeshFactory::Box();
  // Held by value and not by reference, because the first SetTriangles call changes the mesh while
  // the second still reads the rest of this list.
  const auto all = mesh->triangles();
  mesh->SetTriangles({all.begin(), all.begin() + 6}, 0);
  mesh->SetTriangles({all.begin() + 6, all.end()}, 1);
  r.GetComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto body = Material::Create(ShaderKind::Lit, Color::red());
  auto glass = Material::Create(ShaderKind::Transparent, Color{1, 1, 1, 0.3f});
  // Materials pair with submeshes by index: body goes with submesh 0 and glass with submesh 1. One
  // renderer thus yields an item in the opaque list and another in the transparent list.
  r.SetSharedMaterials({body, glass});
  w.Frames(1);
  const RenderView& view = test::Null().lastViews().at(0);
  ASSERT_EQ(view.opaque.size(), 1u);
  ASSERT_EQ(view.transparent.size(), 1u);
  EXPECT_EQ(view.opaque[0].material, body.get());
  EXPECT_EQ(view.transparent[0].submesh, 1);
}

TEST(RendererTest, OverlayIsDrawnAfterTheCamerasAndClearedEachFrame) {
  test::RecordingWorld w;
  test::MakeCamera();
  Renderer& renderer = Renderer::Current();
  renderer.overlay().AddQuad(nullptr, {10, 10, 100, 50}, {0, 0, 1, 1}, Color::red());
  w.Frames(1);
  // One quad is two triangles.
  EXPECT_EQ(test::Null().lastFrame().overlayTriangles, 2);
  EXPECT_TRUE(renderer.overlay().empty());
  // Nothing is queued for this frame, so a count of zero shows that the old quad is not drawn
  // again.
  w.Frames(1);
  EXPECT_EQ(test::Null().lastFrame().overlayTriangles, 0);
}

TEST(RendererTest, PostRenderHooksRunEveryFrameUntilRemoved) {
  test::RecordingWorld w;
  Renderer& renderer = Renderer::Current();
  std::vector<int> calls;
  // Declared before the first hook because that hook captures it by reference. It holds the real
  // id by the time hooks run, since they run only inside Frames.
  int second = 0;
  const int first = renderer.AddPostRenderHook([&](DrawList2D& list) {
    calls.push_back(1);
    list.AddQuad(nullptr, {0, 0, 4, 4}, {0, 0, 1, 1}, Color::white());
    renderer.RemovePostRenderHook(second);  // removing a later hook from inside a hook
  });
  second = renderer.AddPostRenderHook([&](DrawList2D&) { calls.push_back(2); });
  w.Frames(2);
  // Over two frames the first hook runs twice. The second never runs, as it is removed before its
  // turn in the first frame; the repeated removal in the second frame must do no harm.
  EXPECT_EQ(calls, (std::vector<int>{1, 1}));
  // A quad added from inside a hook still counts in the same frame. It is 2 triangles and not 4,
  // so the first frame's quad did not carry over.
  EXPECT_EQ(test::Null().lastFrame().overlayTriangles, 2);
  renderer.RemovePostRenderHook(first);
  w.Frames(1);
  EXPECT_EQ(calls.size(), 2u);
}

TEST(RendererTest, SkyboxSwitchedAtRunTimeColoursTheSkyAndTheFog) {
  test::RecordingWorld w;
  test::MakeCamera();
  w.Frames(1);
  // Copied out, because the next Frames call replaces the recorded views.
  const Color defaultHorizon = test::Null().lastViews().at(0).skyHorizon;
  // The second of the three colours is the horizon, as the check on skyHorizon below shows.
  auto dusk =
      Material::CreateSkybox({0.1f, 0.1f, 0.3f, 1}, {0.9f, 0.5f, 0.3f, 1}, {0.2f, 0.1f, 0.1f, 1});
  RenderSettings::SetSkybox(dusk);
  w.Frames(1);
  const RenderView& view = test::Null().lastViews().at(0);
  EXPECT_NE(view.skyHorizon, defaultHorizon);
  EXPECT_EQ(view.skyHorizon, (Color{0.9f, 0.5f, 0.3f, 1}));
  EXPECT_EQ(view.fogColor, view.skyHorizon);  // fog melts into the horizon
  // The material is edited in place without another SetSkybox call, so its colours must be read
  // afresh for each frame and not copied when it is set.
  dusk->SetColor("_HorizonColor", Color::white());
  w.Frames(1);
  EXPECT_EQ(test::Null().lastViews().at(0).skyHorizon, Color::white());

  // An explicit fog colour wins over the horizon, which is white at this point.
  RenderSettings::SetFogColor(Color::gray());
  w.Frames(1);
  EXPECT_EQ(test::Null().lastViews().at(0).fogColor, Color::gray());
}

TEST(RendererTest, LightsSwitchOnAndOffAndCountFollowsTheQualityLevel) {
  test::RecordingWorld w;
  test::MakeCamera();
  std::vector<Light*> bar;
  for (int i = 0; i < 3; ++i) {
    GameObject& object = GameObject::Create("Lamp");
    object.transform().SetPosition({static_cast<float>(i), 0, 2});
    Light& light = object.AddComponent<Light>();
    // Only the first lamp is red, so the one that survives the switching below can be recognised
    // by its colour.
    light.color = i == 0 ? Color::red() : Color::blue();
    bar.push_back(&light);
  }
  // Level 2 has room for all three lamps, while level 0 further down admits none.
  QualitySettings::SetQualityLevel(2);
  w.Frames(1);
  EXPECT_EQ(test::Null().lastViews().at(0).pointLights.size(), 3u);
  // Two ways to switch a lamp off are covered: disabling the component and deactivating its
  // object.
  bar[1]->SetEnabled(false);
  bar[2]->gameObject().SetActive(false);
  w.Frames(1);
  const auto& lit = test::Null().lastViews().at(0).pointLights;
  ASSERT_EQ(lit.size(), 1u);
  EXPECT_EQ(lit[0].color, Color::red());
  // The red lamp is still on here, so the empty list comes from the quality level alone.
  QualitySettings::SetQualityLevel(0);
  w.Frames(1);
  EXPECT_TRUE(test::Null().lastViews().at(0).pointLights.empty());
}

TEST(RendererTest, TheBrightestDirectionalLightIsTheSun) {
  test::RecordingWorld w;
  test::MakeCamera();
  GameObject& sunObject = GameObject::Create("Sun");
  sunObject.transform().SetEulerAngles({90, 0, 0});  // straight down
  Light& sun = sunObject.AddComponent<Light>();
  // A new Light counts as a point light, as the lamps of the previous test do, so the type has to
  // be set.
  sun.type = LightType::Directional;
  sun.color = Color{1, 0.9f, 0.8f, 1};
  w.Frames(1);
  const RenderView& view = test::Null().lastViews().at(0);
  // Turning +z by 90 degrees about x gives (0, -1, 0); the tolerance absorbs rounding in the
  // trigonometry.
  EXPECT_NEAR(view.sunDirection.y, -1.0f, 1e-5f);
  EXPECT_EQ(view.sunColor, (Color{1, 0.9f, 0.8f, 1}));
}

TEST(RendererTest, ScreenSizeFollowsTheViewport) {
  test::RecordingWorld w;
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  // Screen reports the new size at once, before a frame has run.
  Renderer::Current().SetViewport(800, 600);
  EXPECT_EQ(Screen::width(), 800);
  // Zero and negative sizes are both raised to 1, and the next frame hands that size on to the
  // backend.
  Screen::SetResolution(0, -5);
  EXPECT_EQ(Screen::width(), 1);
  EXPECT_EQ(Screen::height(), 1);
  w.Frames(1);
  EXPECT_EQ(test::Null().lastFrameInfo().width, 1);
}

// The resolution scale reaches the backend with every frame; outside 0.5..1 it is logged and
// held to the range (a NaN to its bottom).
TEST(RendererTest, ResolutionScaleReachesTheFrameWithinItsRange) {
  test::RecordingWorld w;
  const struct {
    float asked, kept;
    bool logged;
  } cases[] = {{0.75f, 0.75f, false},
               {0.5f, 0.5f, false},
               {0.3f, 0.5f, true},
               {1.5f, 1.0f, true},
               {std::nanf(""), 0.5f, true}};
  for (const auto& c : cases) {
    // The log is emptied for each case, so the count below covers one SetResolutionScale call and
    // its frame.
    w.log().Clear();
    QualitySettings::SetResolutionScale(c.asked);
    w.Frames(1);
    EXPECT_FLOAT_EQ(test::Null().lastFrameInfo().resolutionScale, c.kept) << c.asked;
    EXPECT_EQ(w.log().CountContaining("Resolution scale") == 1, c.logged) << c.asked;
  }
}

TEST(RendererTest, AGlowingObjectGetsOneAdditiveHaloInItsColour) {
  test::RecordingWorld w;
  test::MakeCamera({0, 0, -10});
  MeshRenderer& ring = test::MakeBox({}, Material::Create(ShaderKind::Emissive, Color::yellow()));
  w.Frames(1);
  // An emissive material alone makes no halo; the glow value does.
  EXPECT_EQ(test::Null().lastFrame().quads, 0);
  ring.glow = 1.0f;
  w.Frames(1);
  const RenderView& view = test::Null().lastViews().at(0);
  ASSERT_EQ(view.quads.size(), 1u);
  EXPECT_EQ(view.quads[0].blend, QuadBlend::Additive);
  EXPECT_EQ(view.quadVertices[0].color.g, Color::yellow().g);
  ring.transform().SetPosition({0, 0, -30});  // behind the camera: no halo either
  w.Frames(1);
  EXPECT_EQ(test::Null().lastFrame().quads, 0);
}

TEST(RendererTest, BlobShadowsFollowTheQualityLevel) {
  test::RecordingWorld w;
  test::MakeCamera({0, 3, -10});
  // Level 1 draws the shadow as one quad and level 0 drops it, though the flag stays set.
  test::MakeBox({}, Material::Create()).blobShadow = true;
  QualitySettings::SetQualityLevel(1);
  w.Frames(1);
  EXPECT_EQ(test::Null().lastFrame().quads, 1);
  QualitySettings::SetQualityLevel(0);
  w.Frames(1);
  EXPECT_EQ(test::Null().lastFrame().quads, 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(LensFlareTest, DrawsWhileItsSourceIsOnScreenOncePerFrame) {
  test::RecordingWorld w;
  test::MakeCamera({0, 0, -10});
  GameObject& source = GameObject::Create("Flare");
  // The camera looks along +z from z = -10, so this point is 50 units ahead and a little off
  // centre.
  source.transform().SetPosition({3, 2, 40});
  LensFlare& flare = source.AddComponent<LensFlare>();
  flare.fadeSpeed = 1000.0f;  // no fade-in, for the count below
  int extraDraws = 0;
  Renderer::Current().AddPostRenderHook([&](DrawList2D& list) {
    // A second request in the same frame (a screenshot helper) adds nothing.
    const std::size_t before = list.triangleCount();
    // The flare has already drawn itself when this hook runs, so the triangle count must not move.
    // Differences are summed over both frames, which also shows that the flare draws again in the
    // second one.
    flare.Draw(list);
    extraDraws += list.triangleCount() != before ? 1 : 0;
  });
  w.Frames(2);
  EXPECT_GT(test::Null().lastFrame().overlayTriangles, 0);
  EXPECT_EQ(extraDraws, 0);

  source.transform().SetPosition({0, 0, -40});  // behind the camera
  w.Frames(1);
  // The hook above still asks for the flare here, so zero means that an explicit Draw adds nothing
  // either while the source is out of view.
  EXPECT_EQ(test::Null().lastFrame().overlayTriangles, 0);
  // Back in view first, so that the missing triangles can only come from the disabled component.
  source.transform().SetPosition({0, 0, 40});
  flare.SetEnabled(false);
  w.Frames(1);
  EXPECT_EQ(test::Null().lastFrame().overlayTriangles, 0);
}

}  // namespace
}  // namespace engine
