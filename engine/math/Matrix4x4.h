#pragma once

#include <iosfwd>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// A 4x4 matrix stored column-major (m[column * 4 + row]), so data() uploads to GL untransposed.
///
/// Camera convention: view space is left-handed like the world (x right, y up, +z forward, the
/// camera looks along +z). Perspective and Ortho map that space to OpenGL clip space (NDC x and y
/// in -1..1, z = -1 at near and +1 at far); OpenGL's NDC is itself left-handed, so no flip is
/// needed. A camera's view matrix is the inverse of its object-to-world matrix (see LookAtView).
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Matrix4x4 identity() { return {}; }
  static constexpr Matrix4x4 zero() { return {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}; }

  /// Element at row, column (0..3); indices are wrapped into range.
  constexpr float& operator()(int row, int column) { return m[(column & 3) * 4 + (row & 3)]; }
  constexpr float operator()(int row, int column) const { return m[(column & 3) * 4 + (row & 3)]; }
  float* data() { return m; }
  const float* data() const { return m; }

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, const Vector4& column);
  void SetRow(int index, const Vector4& row);

  /// Translation, then rotation, then scale applied to a point: T * R * S.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& translation);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(const Vector3& scale);
  /// Projection with a vertical field of view in degrees; see the camera convention above.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float nearPlane, float farPlane);
  /// Orthographic projection of the view-space box; see the camera convention above.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane,
                         float farPlane);
  /// Object-to-world matrix of something at `from` whose forward points at `to`.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
  /// World-to-view matrix of a camera at eye looking at target: LookAt(...).inverse().
  static Matrix4x4 LookAtView(const Vector3& eye, const Vector3& target, const Vector3& up);

  /// General inverse; the zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
  bool isIdentity() const;

  /// Transforms a point with the perspective divide.
  Vector3 MultiplyPoint(const Vector3& point) const;
  /// Transforms a point by the affine part only (faster; for TRS matrices).
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  /// Transforms a direction: the upper 3x3 only, no translation.
  Vector3 MultiplyVector(const Vector3& vector) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
/// Exact comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
  return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix);

}  // namespace engine
