/*
 * Checks 4x4 transforms by applying them to points and by multiplying them with their inverses.
 * Storage is column-major with translation in the last column, and a product applies its
 * right-hand factor first. View space looks along +z, and projection maps depth to -1..1. Results
 * that involve rotations or inverses are mostly compared within a tolerance, because they round.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using test::Near;

void ExpectMatrixNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i << "\n" << actual;
}

TEST(Matrix4x4, StorageIsColumnMajor) {
  const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
  EXPECT_EQ(t.data()[12], 1.0f);
  EXPECT_EQ(t.data()[13], 2.0f);
  EXPECT_EQ(t.data()[14], 3.0f);
  // Row 0, column 3 is element 3 * 4 + 0 = 12.
  EXPECT_EQ(t(0, 3), 1.0f);
  EXPECT_EQ(t.GetColumn(3), (Vector4{1, 2, 3, 1}));
  EXPECT_EQ(t.GetRow(0), (Vector4{1, 0, 0, 1}));
  EXPECT_TRUE(Matrix4x4{}.isIdentity());
}

TEST(Matrix4x4, TrsMatchesRotateAndScaleOfPoints) {
  const Vector3 position{1, 2, 3};
  const Quaternion rotation = Quaternion::Euler(20, 40, 60);
  const Vector3 scale{2, 3, 4};
  const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
  // Scale comes first, then rotation, then translation; another order would scale or turn the
  // offset too.
  ExpectMatrixNear(
      trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale));
  for (const Vector3& p : {Vector3{0, 0, 0}, Vector3{1, -1, 2}, Vector3{5, 5, 5}}) {
    const Vector3 expected = position + rotation * Vector3::Scale(p, scale);
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected));
    // w is 1 for such a matrix, so dividing by it or skipping that step gives the same point.
    EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected));
    // A direction has no position, so the translation drops out.
    EXPECT_TRUE(Near(trs.MultiplyVector(p), rotation * Vector3::Scale(p, scale)));
  }
}

TEST(Matrix4x4, InverseUndoesAndSingularGivesZero) {
  const Matrix4x4 trs = Matrix4x4::TRS({4, -2, 7}, Quaternion::Euler(10, 80, -30), {1, 2, 0.5f});
  ExpectMatrixNear(trs * trs.inverse(), Matrix4x4::identity());
  ExpectMatrixNear(trs.inverse() * trs, Matrix4x4::identity());
  const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
  ExpectMatrixNear(projection * projection.inverse(), Matrix4x4::identity(), 1e-3f);
  // A zero scale flattens y and can't be undone; the zero matrix signals this.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
  // Rotation and translation leave volume alone, so this is 1 * 2 * 0.5.
  EXPECT_NEAR(trs.determinant(), 1.0f, 1e-4f);
  EXPECT_EQ(trs.transpose().transpose(), trs);
}

TEST(Matrix4x4, PerspectiveMapsLeftHandedViewToGlClip) {
  const float near = 0.5f, far = 100.0f;
  const Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, near, far);
  // In front of the camera is +z; near maps to NDC -1 and far to +1.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, near}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, far}).z, 1.0f, 1e-4f);
  // w must be positive in front of the camera, or clipping would drop the point.
  EXPECT_GT((p * Vector4{0, 0, 10, 1}).w, 0.0f);
  // 90 degrees vertical: the top edge at distance d is at height d; aspect 2 widens x.
  EXPECT_TRUE(Near(p.MultiplyPoint({0, 10, 10}), {0, 1, p.MultiplyPoint({0, 0, 10}).z}));
  EXPECT_TRUE(Near(p.MultiplyPoint({20, 0, 10}), {1, 0, p.MultiplyPoint({0, 0, 10}).z}));
}

TEST(Matrix4x4, OrthoMapsTheBoxToNdc) {
  const Matrix4x4 o = Matrix4x4::Ortho(0, 1280, 0, 720, -1, 1);
  // Depth keeps its direction: -1 stays -1 and 1 stays 1.
  EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, -1}), {-1, -1, -1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({1280, 720, 1}), {1, 1, 1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({640, 360, 0}), {0, 0, 0}));
}

TEST(Matrix4x4, LookAtAndViewAreInverse) {
  const Vector3 eye{3, 4, -10}, target{0, 1, 0};
  const Matrix4x4 toWorld = Matrix4x4::LookAt(eye, target, Vector3::up());
  const Matrix4x4 view = Matrix4x4::LookAtView(eye, target, Vector3::up());
  EXPECT_TRUE(Near(toWorld.MultiplyVector(Vector3::forward()), (target - eye).normalized()));
  ExpectMatrixNear(view, toWorld.inverse());
  // The target lies straight ahead in view space.
  const Vector3 inView = view.MultiplyPoint3x4(target);
  // The offset (-3, -3, 10) has length of about 10.86, and the view matrix does not scale it.
  EXPECT_TRUE(Near(inView, {0, 0, (target - eye).magnitude()}));
}

}  // namespace
}  // namespace engine
