/*
 * Builds, combines, inverts and applies 4x4 transforms for column vectors, so in a * b the
 * right-hand matrix acts first. Most factories start from the default identity and overwrite just
 * the elements they need, while Perspective and the matrix product start from zero. Rotations go
 * through Rotate, which TRS and LookAtView build on. Code that indexes m directly must keep to
 * column * 4 + row; the call operator hides that layout and wraps its indices.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

Vector4 Matrix4x4::GetColumn(int index) const {
  // Masking wraps the index the way the call operator does: 5 gives 1 and -1 gives 3, so the reads
  // stay inside m.
  const int c = index & 3;
  return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
  const int r = index & 3;
  // Elements of one row lie four apart: row 1 reads m[1], m[5], m[9] and m[13].
  return {m[r], m[4 + r], m[8 + r], m[12 + r]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
  for (int r = 0; r < 4; ++r) (*this)(r, index) = column[r];
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
  for (int c = 0; c < 4; ++c) (*this)(index, c) = row[c];
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
  Matrix4x4 result = Rotate(rotation);
  for (int r = 0; r < 3; ++r) {
    // Multiplying whole columns gives R * S without a full matrix product. Multiplying the rows
    // instead would give S * R, which scales after the rotation and shears rotated objects.
    result(r, 0) *= scale.x;
    result(r, 1) *= scale.y;
    result(r, 2) *= scale.z;
  }
  result(0, 3) = position.x;
  result(1, 3) = position.y;
  result(2, 3) = position.z;
  return result;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& translation) {
  Matrix4x4 result;
  result(0, 3) = translation.x;
  result(1, 3) = translation.y;
  result(2, 3) = translation.z;
  return result;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
  // The formulas below hold for unit quaternions only. Normalising also turns a near-zero
  // quaternion into the identity rotation.
  const Quaternion q = rotation.normalized();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 result;
  // Example: 90 degrees about y is (0, 0.707, 0, 0.707), so yy and wy are both 0.5. Then (0, 0) is
  // 0, (0, 2) is 1 and (2, 0) is -1, which takes +z to +x.
  result(0, 0) = 1.0f - 2.0f * (yy + zz);
  result(0, 1) = 2.0f * (xy - wz);
  result(0, 2) = 2.0f * (xz + wy);
  result(1, 0) = 2.0f * (xy + wz);
  result(1, 1) = 1.0f - 2.0f * (xx + zz);
  result(1, 2) = 2.0f * (yz - wx);
  result(2, 0) = 2.0f * (xz - wy);
  result(2, 1) = 2.0f * (yz + wx);
  result(2, 2) = 1.0f - 2.0f * (xx + yy);
  return result;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
  Matrix4x4 result;
  result(0, 0) = scale.x;
  result(1, 1) = scale.y;
  result(2, 2) = scale.z;
  return result;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float nearPlane, float farPlane) {
  // Cotangent of half the vertical angle: 90 degrees gives 1 and 60 degrees gives about 1.73. The
  // angle must lie strictly between 0 and 180, aspect must not be 0, and the two planes must
  // differ.
  const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  const float depth = farPlane - nearPlane;
  Matrix4x4 result = zero();
  result(0, 0) = f / aspect;
  result(1, 1) = f;
  // With near 1 and far 3 these two elements are 2 and -3. A point at z = 1 gets -1 / 1 = -1 after
  // the divide, and one at z = 3 gets 3 / 3 = 1.
  result(2, 2) = (farPlane + nearPlane) / depth;
  result(2, 3) = -2.0f * farPlane * nearPlane / depth;
  // Copies view z into w, so the later divide shrinks distant points. It needs (3, 3) to be 0,
  // hence the start from zero() and not from the identity.
  result(3, 2) = 1.0f;
  return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane,
                           float farPlane) {
  Matrix4x4 result;
  // Each axis is scaled to a length of 2 and then shifted to be centred on 0. For left 0 and right
  // 800 the factor is 1/400 and the offset -1, so 0 maps to -1 and 800 to 1. Opposite bounds must
  // differ.
  result(0, 0) = 2.0f / (right - left);
  result(1, 1) = 2.0f / (top - bottom);
  result(2, 2) = 2.0f / (farPlane - nearPlane);
  result(0, 3) = -(right + left) / (right - left);
  result(1, 3) = -(top + bottom) / (top - bottom);
  result(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
  return result;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  // When from equals to, LookRotation yields the identity and the result is a plain translation.
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::LookAtView(const Vector3& eye, const Vector3& target, const Vector3& up) {
  // A rigid transform inverts as the transposed rotation and the rotated, negated translation.
  const Matrix4x4 rotation = Rotate(Quaternion::LookRotation(target - eye, up)).transpose();
  // The translation acts first and brings the eye to the origin; the rotation then turns world
  // axes into view axes. Swapping the factors would shift by an unrotated offset.
  return rotation * Translate(-eye);
}

Matrix4x4 Matrix4x4::inverse() const {
  const float* a = m;
  float inv[16];
  // inv first collects the adjugate, the transposed cofactors, still undivided. The index pattern
  // suits row-major and column-major storage alike, because the inverse of a transpose is the
  // transpose of the inverse.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first column, reusing the cofactors already stored in inv.
  const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // The zero test is exact because a small determinant can be valid: a uniform scale of 0.001 has
  // one of about 1e-9. The finite check catches overflow and NaN input.
  if (det == 0.0f || !std::isfinite(det)) return zero();
  Matrix4x4 result;
  for (int i = 0; i < 16; ++i) result.m[i] = inv[i] / det;
  return result;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 result;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) result(r, c) = (*this)(c, r);
  return result;
}

float Matrix4x4::determinant() const {
  const Matrix4x4& a = *this;
  // Determinant of the 3x3 block picked out by three rows and three columns.
  auto minor = [&a](int r0, int r1, int r2, int c0, int c1, int c2) {
    return a(r0, c0) * (a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1)) -
           a(r0, c1) * (a(r1, c0) * a(r2, c2) - a(r1, c2) * a(r2, c0)) +
           a(r0, c2) * (a(r1, c0) * a(r2, c1) - a(r1, c1) * a(r2, c0));
  };
  // Expands along row 0 with alternating signs; each minor leaves out row 0 and the column of its
  // factor.
  return a(0, 0) * minor(1, 2, 3, 1, 2, 3) - a(0, 1) * minor(1, 2, 3, 0, 2, 3) +
         a(0, 2) * minor(1, 2, 3, 0, 1, 3) - a(0, 3) * minor(1, 2, 3, 0, 1, 2);
}

bool Matrix4x4::isIdentity() const {
  // Exact test, so a product that is the identity apart from rounding gives false.
  return *this == identity();
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  const Vector4 h = *this * Vector4{p.x, p.y, p.z, 1.0f};
  // Under Perspective, w is 0 for points in the camera's own plane. They come back undivided,
  // which avoids infinities.
  if (h.w == 0.0f) return {h.x, h.y, h.z};
  return Vector3{h.x, h.y, h.z} / h.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  const Matrix4x4& a = *this;
  // Agrees with MultiplyPoint only when the bottom row is 0, 0, 0, 1; a projection matrix needs
  // the divide.
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 result = Matrix4x4::zero();
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 4; ++k) {
      // Column c of the product is the sum of a's columns weighted by column c of b. This loop
      // order walks a and result along contiguous columns.
      const float bk = b(k, c);
      for (int r = 0; r < 4; ++r) result(r, c) += a(r, k) * bk;
    }
  return result;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  // Any NaN element makes the matrices unequal, even a matrix and itself, while 0 and -0 match.
  for (int i = 0; i < 16; ++i)
    if (a.m[i] != b.m[i]) return false;
  return true;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix) {
  for (int r = 0; r < 4; ++r) {
    // Prints by rows despite the column storage; the leading space aligns later rows with the
    // first one after the bracket.
    os << (r == 0 ? "[" : " ");
    for (int c = 0; c < 4; ++c) os << matrix(r, c) << (c < 3 ? ", " : "");
    os << (r == 3 ? "]" : "\n");
  }
  return os;
}

}  // namespace engine
