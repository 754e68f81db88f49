/*
 * Tests the geometry behind the editor's view: an orbiting eye that pans, zooms and frames a box,
 * and the search for the place on the track nearest to a point. The view only computes an eye and
 * a rotation, so the pan and framing tests put a real camera there and ask it where points appear.
 * Track places are checked the other way round, by building a point from a known distance and
 * offset and finding both again.
 */
#include <gtest/gtest.h>

#include "editor/ui/OrbitView.h"
#include "editor/ui/TrackPlace.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "scenes/level/TrackPath.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// The view's calculations and the camera must use the same angle, or the projected points would
// not agree.
constexpr float kFov = 55.0f;

// A real camera placed where the view says, to check what it shows.
engine::Camera& Lens(const OrbitView& view) {
  // Each call makes a new camera object, so a test that uses it needs a TestWorld, and an earlier
  // camera does not follow when the view changes.
  engine::GameObject& object = engine::GameObject::Create("Lens");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetFieldOfView(kFov);
  object.transform().SetPositionAndRotation(view.Eye(), view.Rotation());
  return camera;
}

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(OrbitView, LooksAtItsPivotFromItsDistanceAndOrbitsAroundIt) {
  OrbitView view{{10.0f, 50.0f, -20.0f}, 30.0f, 40.0f, 80.0f};
  // The pitch starts at 40 and the turns keep raising it, so the later ones run against the upper
  // limit; distance and aim must hold there too.
  for (int i = 0; i < 12; ++i) {
    view.Orbit(37.0f, 11.0f);
    EXPECT_NEAR(Vector3::Distance(view.Eye(), view.pivot), 80.0f, 1e-3f);
    // Going forward from the eye by the distance must end at the pivot, which ties the rotation to
    // the position.
    ExpectNear(view.Eye() + view.Rotation() * Vector3::forward() * 80.0f, view.pivot, 1e-3f);
  }
  // Pitch stops short of the poles, where the view would flip over.
  EXPECT_FLOAT_EQ(view.pitch, OrbitView::kMaxPitch);
  view.Orbit(0.0f, -1000.0f);
  EXPECT_FLOAT_EQ(view.pitch, OrbitView::kMinPitch);
  // Looking down, the eye is above the pivot.
  view.pitch = 60.0f;
  // At 60 degrees the eye is 80 * sin(60), about 69 m, above the pivot.
  EXPECT_GT(view.Eye().y, view.pivot.y + 60.0f);
}

TEST(OrbitView, PanKeepsThePointUnderThePointer) {
  engine::test::TestWorld w;
  OrbitView view{{0.0f, 60.0f, 0.0f}, -25.0f, 35.0f, 120.0f};
  const Vector3 before = Lens(view).WorldToScreenPoint(view.pivot);
  // Pan moves the pivot, so the old one is kept as the fixed point in the world to look for
  // afterwards.
  const Vector3 spot = view.pivot;
  const Vector2 drag{140.0f, -60.0f};
  // The screen height and the field of view let a drag in pixels become a shift at the pivot's
  // distance. Points nearer or farther move by other amounts on screen, so the test follows a
  // point at that distance.
  view.Pan(drag, 720.0f, kFov);
  const Vector3 after = Lens(view).WorldToScreenPoint(spot);
  EXPECT_NEAR(after.x - before.x, drag.x, 0.5f);
  EXPECT_NEAR(after.y - before.y, drag.y, 0.5f);
  EXPECT_NEAR(Vector3::Distance(view.Eye(), view.pivot), 120.0f, 1e-3f);
}

TEST(OrbitView, ZoomStepsAreSharesOfTheDistanceAndStayInRange) {
  OrbitView view;
  view.distance = 100.0f;
  view.Zoom(3.0f);
  const float closer = view.distance;
  EXPECT_LT(closer, 100.0f);
  view.Zoom(-3.0f);
  // Equal steps in and out cancel because each multiplies the distance; taking a share and then
  // adding the same share would not lead back to 100.
  EXPECT_NEAR(view.distance, 100.0f, 1e-3f);
  view.Zoom(1.0f);
  view.Zoom(2.0f);
  EXPECT_NEAR(view.distance, closer, 1e-3f);  // one step of 3 or three of 1: the same
  view.Zoom(500.0f);
  EXPECT_FLOAT_EQ(view.distance, OrbitView::kMinDistance);
  view.Zoom(-500.0f);
  EXPECT_FLOAT_EQ(view.distance, OrbitView::kMaxDistance);
}

TEST(OrbitView, FramingShowsEveryCornerOfTheBox) {
  engine::test::TestWorld w;
  const engine::Bounds boxes[] = {
      {{0.0f, 60.0f, 0.0f}, {400.0f, 30.0f, 900.0f}},  // a long level
      {{50.0f, 80.0f, 12.0f}, {12.0f, 2.0f, 40.0f}},   // one segment
      {{5.0f, 5.0f, 5.0f}, {0.0f, 0.0f, 0.0f}},        // a point: an item
  };
  for (const engine::Bounds& box : boxes) {
    for (const float yaw : {0.0f, 75.0f, 200.0f}) {
      OrbitView view;
      view.yaw = yaw;
      view.Frame(box, kFov, 16.0f / 9.0f);
      ExpectNear(view.pivot, box.center, 1e-4f);
      const engine::Camera& lens = Lens(view);
      // The three low bits of the number choose the sides in x, y and z: corner 5 is binary 101
      // and gives (1, -1, 1).
      for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                           corner & 4 ? 1.0f : -1.0f};
        const Vector3 p = box.center + Vector3::Scale(box.extents, sign);
        const Vector3 seen = lens.WorldToViewportPoint(p);
        // A point behind the camera can also project into the range 0 to 1, so depth is checked
        // separately. For the box that is a single point, this also shows that the eye keeps some
        // distance.
        EXPECT_GT(seen.z, 0.0f);
        EXPECT_TRUE(seen.x >= 0.0f && seen.x <= 1.0f && seen.y >= 0.0f && seen.y <= 1.0f)
            << "corner " << corner << " at yaw " << yaw << ": " << seen.x << ", " << seen.y;
      }
    }
  }
}

TEST(TrackPlace, FindsTheDistanceAndOffsetOfAPointNearTheRoad) {
  LevelData level;
  level.origin = {0.0f, 60.0f, 0.0f};
  level.segments = {{.length = 40.0f},
                    {.kind = SegmentKind::Curve, .length = 60.0f, .turn = 90.0f},
                    {.length = 40.0f}};
  const std::vector<TrackFrame> frames = LayOutTrack(level);
  // The joints lie at 40 and 100 m. The samples cover the start, both joints, and the inside of
  // each segment, with 71 in the curve. That curve has a radius of about 38 m, far more than the
  // offsets, so the nearest place is unambiguous.
  for (const float at : {0.0f, 13.0f, 40.0f, 71.0f, 100.0f, 133.0f}) {
    for (const float offset : {-4.0f, 0.0f, 3.5f}) {
      const TrackFrame f = FrameAt(frames, at);
      // The point is lifted half a metre off the road; height must not disturb the distance or the
      // offset.
      const TrackPlace place = NearestPlace(frames, f.position + f.right * offset + f.up * 0.5f);
      EXPECT_NEAR(place.at, at, 0.1f) << at << ", " << offset;
      EXPECT_NEAR(place.offset, offset, 0.05f) << at << ", " << offset;
    }
  }
  EXPECT_NEAR(NearestPlace(frames, {0.0f, 60.0f, -30.0f}).at, 0.0f, 1e-4f);  // before the start
}

}  // namespace
}  // namespace game
