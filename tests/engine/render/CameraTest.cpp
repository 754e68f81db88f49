/*
 * Checks the camera's projection maths, its value limits, the choice of main camera and the draw
 * order. Each test opens a RecordingWorld before it makes cameras, so no camera carries over from
 * another test. The parameterised suite sends pixels out as rays and brings the points back to
 * pixels, so both directions of the projection must agree. Tests about what is drawn run a frame
 * and then read the views the null backend last received.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

struct Pose {
  const char* name;
  Vector3 position;
  // In degrees, like the field of view below.
  Vector3 euler;
  float fov;
  // Fractions of the screen, not pixels: {0.5, 0.25, 0.5, 0.5} starts halfway across and a quarter
  // of the way up.
  Rect viewport;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Pose.
// Failures then show the pose's name instead of its raw bytes.
void PrintTo(const Pose& c, std::ostream* os) {
  *os << c.name;
}

class CameraProjectionTest : public ::testing::TestWithParam<Pose> {};

TEST_P(CameraProjectionTest, ScreenPointsAndRaysRoundTrip) {
  test::RecordingWorld w;
  Camera& camera = test::MakeCamera(GetParam().position);
  camera.transform().SetEulerAngles(GetParam().euler);
  camera.SetFieldOfView(GetParam().fov);
  camera.SetRect(GetParam().viewport);
  // Read after SetRect, because the sample points below are placed inside this rectangle.
  const Rect px = camera.pixelRect();

  for (const Vector2 v : {Vector2{0.5f, 0.5f}, Vector2{0.1f, 0.9f}, Vector2{0.95f, 0.05f}}) {
    // The fractions apply to the camera's own rectangle, so its corner is added. With a rectangle
    // starting at x 640 and 640 wide, 0.1 gives pixel 704.
    const Vector2 screen{px.x + v.x * px.width, px.y + v.y * px.height};
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
    for (float distance : {1.0f, 25.0f, 400.0f}) {
      const Vector3 world = ray.GetPoint(distance);
      const Vector3 back = camera.WorldToScreenPoint(world);
      EXPECT_NEAR(back.x, screen.x, 0.02f);
      EXPECT_NEAR(back.y, screen.y, 0.02f);
      EXPECT_GT(back.z, 0.0f);
      // ScreenToWorldPoint inverts it with the depth it reported.
      const Vector3 again = camera.ScreenToWorldPoint(back);
      // The allowed error grows with distance, as float precision falls: 0.002 at 1 unit, 0.8 at
      // 400.
      EXPECT_NEAR(Vector3::Distance(again, world), 0.0f, 2e-3f * distance);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Poses, CameraProjectionTest,
    ::testing::Values(Pose{"level", {0, 0, 0}, {0, 0, 0}, 60, {0, 0, 1, 1}},
                      Pose{"turned", {10, 3, -5}, {20, 135, 0}, 75, {0, 0, 1, 1}},
                      Pose{"rolled", {-4, 50, 2}, {80, 10, 30}, 40, {0, 0, 1, 1}},
                      Pose{"viewport", {1, 2, 3}, {-10, 270, 0}, 90, {0.5f, 0.25f, 0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraTest, WorldToScreenPointConventions) {
  test::RecordingWorld w;
  // The expected centre of 640, 360 is half of this resolution.
  Screen::SetResolution(1280, 720);
  Camera& camera = test::MakeCamera({0, 0, -10});
  const Vector3 centre = camera.WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
  // z is the depth along the view direction in world units: from -10 to 0 makes 10. It is signed,
  // so the point at -20 further down reports a negative depth.
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  // Up and right on screen are up and right in the world (origin bottom-left, y up).
  EXPECT_GT(camera.WorldToScreenPoint({0, 1, 0}).y, 360.0f);
  EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, 640.0f);
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -20}).z, 0.0f);  // behind
  EXPECT_EQ(camera.pixelWidth(), 1280);
  EXPECT_EQ(camera.pixelHeight(), 720);
}

TEST(CameraTest, FarClipSetByCodeWinsOverTheQualityLevel) {
  test::RecordingWorld w;
  Camera& camera = test::MakeCamera();
  QualitySettings::SetQualityLevel(0);
  const float low = camera.farClipPlane();
  QualitySettings::SetQualityLevel(2);
  const float high = camera.farClipPlane();
  EXPECT_LT(low, high);
  // Until code sets a far clip, the camera follows the draw distance of the current level.
  EXPECT_EQ(high, QualitySettings::drawDistance());

  camera.SetFarClipPlane(850.0f);
  for (int level : {0, 1, 2}) {
    QualitySettings::SetQualityLevel(level);
    EXPECT_EQ(camera.farClipPlane(), 850.0f) << "level " << level;
  }
  // Draws a frame to show that the value also reaches the view handed to the backend, not just the
  // getter.
  w.Frames(1);
  EXPECT_EQ(test::Null().lastViews().at(0).farClip, 850.0f);
}

TEST(CameraTest, OutOfRangeQualityLevelIsLoggedAndIgnored) {
  test::RecordingWorld w;
  QualitySettings::SetQualityLevel(2);
  QualitySettings::SetQualityLevel(7);
  QualitySettings::SetQualityLevel(-1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  // One line for each rejected call, 7 and -1. The level stays at 2 and isn't clamped to the
  // nearest valid one.
  EXPECT_EQ(w.log().CountContaining("Quality level"), 2);
}

TEST(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  test::RecordingWorld w;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& other = test::MakeCamera({}, "Untagged");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = test::MakeCamera();
  Camera& second = test::MakeCamera();
  // With two enabled candidates the one made first wins.
  EXPECT_EQ(Camera::main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  // An inactive game object rules its camera out just as a disabled component does.
  second.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // The tag is read when asked, so a retagged camera becomes the main one.
  other.gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &other);
}

TEST(CameraTest, CamerasDrawByDepthAndOnlyWhenEnabled) {
  test::RecordingWorld w;
  Camera& overlay = test::MakeCamera({}, "Untagged");
  // The camera made first gets the higher depth, so creation order alone would give the wrong
  // result below.
  overlay.SetDepth(5);
  Camera& main = test::MakeCamera();
  main.SetDepth(-1);
  Camera& hidden = test::MakeCamera({}, "Untagged");
  hidden.SetEnabled(false);
  w.Frames(1);
  const auto& views = test::Null().lastViews();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].camera, &main);
  EXPECT_EQ(views[1].camera, &overlay);

  GameObject::Destroy(overlay.gameObject());
  w.Frames(2);
  ASSERT_EQ(test::Null().lastViews().size(), 1u);
}

TEST(CameraTest, SettersKeepValuesUsable) {
  test::RecordingWorld w;
  Camera& camera = test::MakeCamera();
  camera.SetFieldOfView(500.0f);
  EXPECT_EQ(camera.fieldOfView(), 179.0f);
  // NaN is refused and the earlier 179 stays. A plain clamp could let it through, since
  // comparisons with NaN are false.
  camera.SetFieldOfView(std::nanf(""));
  EXPECT_EQ(camera.fieldOfView(), 179.0f);
  camera.SetNearClipPlane(-3.0f);
  EXPECT_GT(camera.nearClipPlane(), 0.0f);
  // A far plane at or before the near plane would leave no depth range to project, so zero must
  // not be taken as it is.
  camera.SetFarClipPlane(0.0f);
  EXPECT_GT(camera.farClipPlane(), camera.nearClipPlane());
}

}  // namespace
}  // namespace engine
