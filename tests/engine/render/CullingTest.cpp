/*
 * Checks which boxes are kept for drawing and for the shadow map, through whole frames and by
 * asking Culling::Keeps directly. The frame tests place boxes, run a frame and search the recorded
 * draw lists for each box's model matrix. That matrix is the box's only identity there, so no two
 * boxes in a test may share position, rotation and scale. The quality level is set before the
 * frame because it decides whether shadow casters are gathered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Culling.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

struct Case {
  const char* what;
  Vector3 position;
  // Full edge lengths. The pixel sizes quoted in the table follow the box's diagonal: 0.3 * 1.73 =
  // 0.52 units, times 624 / 250, gives 1.3 pixels.
  Vector3 scale;
  bool kept;
};

// The camera stands at the origin looking along +z: 60° high, 16:9, far clip 300.
const std::vector<Case> kCases = {
    {"straight ahead", {0, 0, 20}, {1, 1, 1}, true},
    {"near the left edge, half in", {-20.0f, 0, 20}, {10, 1, 1}, true},
    {"beyond the left edge", {-40, 0, 20}, {1, 1, 1}, false},
    {"beyond the right edge", {40, 0, 20}, {1, 1, 1}, false},
    {"above the top edge", {0, 20, 20}, {1, 1, 1}, false},
    {"below the bottom edge", {0, -20, 20}, {1, 1, 1}, false},
    {"behind the camera", {0, 0, -5}, {1, 1, 1}, false},
    {"just beyond the far clip", {0, 0, 310}, {1, 1, 1}, false},
    {"centre outside, reaching in", {0, 0, -30}, {1, 1, 80}, true},
    {"long and thin across the view", {0, 12, 30}, {200, 0.2f, 0.2f}, true},
    // 1280 x 720: one unit one unit away covers 360 / tan 30° = 624 pixels.
    {"a speck far off (1.3 pixels)", {0, 0, 250}, {0.3f, 0.3f, 0.3f}, false},
    {"a pebble at 20 m (5.4 pixels)", {0, 0, 20}, {0.1f, 0.1f, 0.1f}, true},
    {"a grain at 20 m (1.1 pixels)", {0, 0, 20}, {0.02f, 0.02f, 0.02f}, false},
    {"a big box at the far clip (11 pixels)", {0, 0, 290}, {3, 3, 3}, true},
};

TEST(CullingTest, KeepsWhatIsInViewAndDropsWhatIsNot) {
  test::RecordingWorld w;
  test::MakeCamera({0, 0, 0}).SetFarClipPlane(300.0f);
  QualitySettings::SetQualityLevel(0);  // no shadow casters: only what the camera sees
  auto material = Material::Create();
  std::vector<MeshRenderer*> boxes;
  for (const Case& c : kCases) {
    MeshRenderer& box = test::MakeBox(c.position, material, c.what);
    box.transform().SetLocalScale(c.scale);
    // Kept in the order of kCases, so index i means the same box in both lists below.
    boxes.push_back(&box);
  }
  w.Frames(1);
  const auto drawn = test::DrawnItems();
  for (std::size_t i = 0; i < kCases.size(); ++i) {
    const Matrix4x4& model = boxes[i]->transform().localToWorldMatrix();
    bool found = false;
    // The boxes share one material, and some share a position too, so only the whole matrix tells
    // them apart.
    for (const DrawItem& item : drawn) found = found || item.model == model;
    EXPECT_EQ(found, kCases[i].kept) << kCases[i].what;
  }
}

TEST(CullingTest, ABoxTouchingAPlaneIsKept) {
  const Frustum frustum = Frustum::FromViewProjection(Matrix4x4::Ortho(-1, 1, -1, 1, 0, 10));
  // Bounds takes a centre and a full size: 1.5 - 0.5 = 1.0 lies exactly on the right plane, while
  // 1.6 - 0.5 = 1.1 is past it.
  EXPECT_TRUE(Culling::Keeps(frustum, Bounds({1.5f, 0, 5}, {1.0f, 1, 1})));
  EXPECT_FALSE(Culling::Keeps(frustum, Bounds({1.6f, 0, 5}, {1.0f, 1, 1})));
  // No corner of this box is inside the view, so a test of corners alone would drop it.
  EXPECT_TRUE(Culling::Keeps(frustum, Bounds({0, 0, 5}, {100, 100, 100})));  // around it all
}

// Something out of view can still throw its shadow into it; it is drawn into the shadow map only.
TEST(CullingTest, CastersOutOfViewStillCastButAreNotDrawn) {
  test::RecordingWorld w;
  test::MakeCamera({0, 2, 0});
  QualitySettings::SetQualityLevel(1);
  GameObject& sun = GameObject::Create("Sun");
  auto& light = sun.AddComponent<Light>();
  light.type = LightType::Directional;
  // The light falls 0.5 for each unit it goes forward. From the tower's top at y = 20, z = -8 it
  // comes down to y = 0 at z = 32, well in front of the camera.
  sun.transform().SetRotation(Quaternion::LookRotation({0, -0.5f, 1}));  // low, from behind
  RenderSettings::SetSun(&light);
  MeshRenderer& tower = test::MakeBox({0, 10, -8}, Material::Create(), "Tower behind");
  tower.transform().SetLocalScale({2, 20, 2});
  // Shows that the caster list is culled too: being out of view does not by itself earn a place in
  // it.
  MeshRenderer& far = test::MakeBox({500, 0, -500}, Material::Create(), "Far away");
  MeshRenderer& glass =
      test::MakeBox({0, 10, -9}, Material::Create(ShaderKind::Transparent), "Glass behind");
  glass.transform().SetLocalScale({2, 20, 2});
  w.Frames(1);
  const RenderView& view = test::Null().lastViews().at(0);
  const auto has = [](const std::vector<DrawItem>& list, const MeshRenderer& r) {
    for (const DrawItem& item : list) {
      if (item.model == r.transform().localToWorldMatrix()) return true;
    }
    return false;
  };
  EXPECT_TRUE(has(view.shadowCasters, tower));
  EXPECT_FALSE(has(view.opaque, tower));
  EXPECT_FALSE(has(view.shadowCasters, far));
  EXPECT_FALSE(has(view.shadowCasters, glass)) << "see-through things cast no shadow";
  tower.castShadows = false;
  w.Frames(1);
  // The views are fetched again, since view was taken from the frame before the flag changed.
  EXPECT_FALSE(has(test::Null().lastViews().at(0).shadowCasters, tower));
}

}  // namespace
}  // namespace engine
