/*
 * Checks the sun cameras that ComputeShadowCascades derives from a view. A request is built from a
 * fixed pose, and the resulting matrices are applied to known points to test coverage and
 * stability, for one and for two cascades. A last test runs real frames to see how many cascades
 * each quality level asks for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShadowCascades.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

struct Pose {
  const char* what;
  Vector3 eye;
  Vector3 euler;  // camera rotation
  Vector3 sun;    // the way the light travels
};

// The poses mix steep and shallow views with high and low suns. The third has the light going
// straight down, parallel to the world's up axis, where a sun camera cannot use that axis to
// orient itself.
const std::vector<Pose> kPoses = {
    {"level, sun high behind", {0, 2, 0}, {10, 0, 0}, {0.3f, -0.8f, 0.5f}},
    {"turned, low sun ahead", {40, 12, -80}, {25, 130, 0}, {-0.7f, -0.25f, -0.6f}},
    {"looking down, sun overhead", {-5, 60, 5}, {80, -45, 0}, {0.0f, -1.0f, 0.0f}},
    {"looking up, sun grazing", {3, 1, 3}, {-30, 200, 0}, {0.95f, -0.1f, 0.2f}},
};

ShadowRequest RequestFor(const Pose& pose, int cascades) {
  ShadowRequest r;
  r.eye = pose.eye;
  r.rotation = Quaternion::Euler(pose.euler);
  r.fieldOfView = 60.0f;
  r.aspect = 16.0f / 9.0f;
  r.nearClip = 0.3f;
  // Shadows end at this depth, so the last cascade has to reach exactly this far.
  r.distance = 80.0f;
  r.sunDirection = pose.sun;
  r.cascades = cascades;
  r.resolution = 1024;
  return r;
}

// The corners of the view's slice between two depths.
std::vector<Vector3> SliceCorners(const ShadowRequest& r, float nearDepth, float farDepth) {
  // The field of view is vertical. For 60 degrees the half-angle tangent is 0.577, so at depth 10
  // the slice reaches 5.77 up and, at 16:9, 10.26 sideways.
  const float tanY = std::tan(r.fieldOfView * Mathf::Deg2Rad * 0.5f);
  const float tanX = tanY * r.aspect;
  std::vector<Vector3> corners;
  for (float d : {nearDepth, farDepth}) {
    for (float sx : {-1.0f, 1.0f}) {
      for (float sy : {-1.0f, 1.0f}) {
        // The corner is laid out in camera space with depth along +z, then rotated and moved to
        // the eye.
        corners.push_back(r.eye + r.rotation * Vector3{sx * tanX * d, sy * tanY * d, d});
      }
    }
  }
  return corners;
}

class ShadowCascadesTest : public ::testing::TestWithParam<int> {};

// Every point of the view from the near clip to each cascade's end lies inside that cascade's
// sun camera, whatever the pose and the sun.
TEST_P(ShadowCascadesTest, EachCascadeCoversItsSliceOfTheView) {
  const int cascades = GetParam();
  for (const Pose& pose : kPoses) {
    SCOPED_TRACE(pose.what);
    const ShadowRequest request = RequestFor(pose, cascades);
    const ShadowSetup setup = ComputeShadowCascades(request);
    ASSERT_EQ(setup.count, cascades);
    // Each slice starts where the previous cascade ended, so the slices leave no gap between the
    // near clip and the shadow distance.
    float sliceNear = request.nearClip;
    for (int i = 0; i < cascades; ++i) {
      const ShadowCascade& cascade = setup.cascades[static_cast<std::size_t>(i)];
      EXPECT_GT(cascade.splitFar, sliceNear);
      // A slice is convex, so if its eight corners lie inside the clip cube, everything between
      // them does too.
      for (const Vector3& corner : SliceCorners(request, sliceNear, cascade.splitFar)) {
        const Vector3 clip = cascade.viewProjection.MultiplyPoint(corner);
        EXPECT_LE(std::fabs(clip.x), 1.0f) << "cascade " << i << " at " << corner;
        EXPECT_LE(std::fabs(clip.y), 1.0f) << "cascade " << i << " at " << corner;
        EXPECT_LE(std::fabs(clip.z), 1.0f) << "cascade " << i << " at " << corner;
      }
      sliceNear = cascade.splitFar;
    }
    EXPECT_FLOAT_EQ(sliceNear, request.distance);
  }
}

// Shadow edges hold still: turning the camera keeps the texel size, and moving it shifts a
// fixed world point's place in the map by whole texels only.
TEST_P(ShadowCascadesTest, TexelsStayPutAsTheCameraMovesAndTurns) {
  const int cascades = GetParam();
  ShadowRequest a = RequestFor(kPoses[0], cascades);
  ShadowRequest b = a;
  // Uneven fractions of a unit, so a sun camera that simply followed the eye would very likely
  // land between texels.
  b.eye += Vector3{0.37f, 0.11f, 1.93f};
  ShadowRequest turned = a;
  // Only the rotation differs from the first request, which isolates the effect of turning.
  turned.rotation = Quaternion::Euler(30, 77, 0);
  const ShadowSetup sa = ComputeShadowCascades(a);
  const ShadowSetup sb = ComputeShadowCascades(b);
  const ShadowSetup st = ComputeShadowCascades(turned);
  for (int i = 0; i < cascades; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // Equal texel sizes mean that the area a cascade covers must not depend on where the camera
    // looks.
    EXPECT_FLOAT_EQ(sa.cascades[index].texelSize, st.cascades[index].texelSize);
    const Vector3 point{2.0f, 0.5f, 9.0f};
    const Vector3 pa = sa.cascades[index].viewProjection.MultiplyPoint(point);
    const Vector3 pb = sb.cascades[index].viewProjection.MultiplyPoint(point);
    // Clip space is 2 wide, so half the difference times the resolution is the shift in texels. A
    // difference of 0.01 gives 0.01 * 0.5 * 1024 = 5.12 texels, which is 0.12 from a whole number
    // and would fail.
    const float shiftX = (pa.x - pb.x) * 0.5f * static_cast<float>(sa.resolution);
    const float shiftY = (pa.y - pb.y) * 0.5f * static_cast<float>(sa.resolution);
    EXPECT_NEAR(shiftX, std::round(shiftX), 0.02f) << "cascade " << i;
    EXPECT_NEAR(shiftY, std::round(shiftY), 0.02f) << "cascade " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cascades, ShadowCascadesTest, ::testing::Values(1, 2));

TEST(ShadowQualityTest, QualityLevelsAskForNoneOneOrTwoCascades) {
  test::RecordingWorld w;
  test::MakeCamera({0, 2, -10});
  test::MakeBox({}, Material::Create());
  // The level doubles as the expected number of cascades: none at 0, one at 1 and two at 2.
  for (int level : {0, 1, 2}) {
    QualitySettings::SetQualityLevel(level);
    w.Frames(1);
    const RenderView& view = test::Null().lastViews().at(0);
    EXPECT_EQ(view.shadows.count, level) << "quality " << level;
    // Without cascades no casters are gathered; at the other levels the box has to be among them.
    EXPECT_EQ(view.shadowCasters.empty(), level == 0) << "quality " << level;
  }
}

}  // namespace
}  // namespace engine
