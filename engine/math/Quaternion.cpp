/*
 * Creates, blends, inverts and decomposes rotations stored as quaternions. Operations that need
 * unit length normalise their input or output, and a near-zero quaternion becomes the identity.
 * Since q and -q are the same rotation, the blends and Angle handle the sign so that they follow
 * the shorter way. LookRotation builds an orthonormal basis and converts it, falling back on
 * FromToRotation when up gives no sideways direction. Euler and eulerAngles share one rotation
 * order and must change together.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Reads a degree value back in [0, 360); float rounding of e.g. -1e-9 + 360 must not give 360.
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
  if (wrapped < 0.0) wrapped += 360.0;
  const float result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;
}

// Rotation from an orthonormal basis given as the matrix columns right, up, forward.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // The trace equals 4w² - 1, so a positive one means |w| is above 0.5 and s, which is 4|w|, is a
  // good divisor. Otherwise the largest diagonal element selects the largest of x, y and z, again
  // keeping s away from 0. A half turn about x has diagonal 1, -1, -1: s is 4 and x is 1.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  const float hx = x * Mathf::Deg2Rad * 0.5f;
  const float hy = y * Mathf::Deg2Rad * 0.5f;
  const float hz = z * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
  const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
  const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
  // The rightmost factor acts first: z, then x, then y. The matrix entries in eulerAngles rely on
  // this order.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
  const Vector3 n = axis.normalized();
  // Without this exit a zero axis would give (0, 0, 0, cos(half)), which is not of unit length.
  if (n == Vector3::zero()) return identity();
  const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  Vector3 r = Vector3::Cross(up, f);
  // The cross product vanishes when up is parallel to forward or is zero, leaving no right axis to
  // normalise.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r.Normalize();
  // r and f are perpendicular unit vectors, so their cross product is already a unit up vector.
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  const float dot = Vector3::Dot(a, b);
  if (dot >= 1.0f - 1e-6f) return identity();
  if (dot <= -1.0f + 1e-6f) {
    // Half a turn about any axis perpendicular to from.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    // The first cross product vanishes when from lies along x; crossing with up then gives a
    // usable axis. AngleAxis normalises whichever is chosen.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 axis = Vector3::Cross(a, b);
  // The cross product has length sin(angle) and w is 1 + cos(angle); both carry the factor
  // 2cos(angle / 2), which normalising removes. This gives the half angle without trigonometry,
  // but both parts vanish near 180 degrees, hence the branch above.
  return Quaternion{axis.x, axis.y, axis.z, 1.0f + dot}.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion end = b;
  float dot = Dot(a, b);
  // A negative dot means b is stored with the sign that leads the long way round; negating all
  // four components keeps the rotation and shortens the arc.
  if (dot < 0.0f) {
    end = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  // Near dot 1 sinTheta approaches 0 and the weights below lose precision, while a normalised
  // linear blend is almost identical over so small an arc.
  if (dot > 0.9995f) return LerpUnclamped(a, end, t);
  const float theta = std::acos(std::min(dot, 1.0f));
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Quaternion{wa * a.x + wb * end.x, wa * a.y + wb * end.y, wa * a.z + wb * end.z,
                    wa * a.w + wb * end.w}
      .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float s = 1.0f - t;
  const float u = t * sign;
  return Quaternion{s * a.x + u * b.x, s * a.y + u * b.y, s * a.z + u * b.z, s * a.w + u * b.w}
      .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegrees) {
  const float angle = Angle(from, to);
  // Returning early avoids dividing by a zero angle and lands exactly on to. Otherwise the limit
  // becomes a fraction of the arc: 30 of 90 degrees gives t = 1/3, and a negative limit gives a
  // negative t.
  if (angle == 0.0f || maxDegrees >= angle) return to;
  return SlerpUnclamped(from, to, maxDegrees / angle);
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  const float norm = Dot(q, q);
  if (norm <= 0.0f) return identity();
  // Dividing the conjugate by the squared length also inverts quaternions that are not of unit
  // length.
  return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // atan2 of the relative rotation stays accurate for tiny angles, where acos of a dot does not.
  const Quaternion d = Inverse(a) * b;
  const float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // atan2 depends only on the ratio, so the lengths of a and b cancel out. fabs treats d and -d
  // alike and limits the result to 180.
  return 2.0f * std::atan2(s, std::fabs(d.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  if (length < 1e-12f) return identity();
  return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = normalized();
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  // Rotation matrix R = Ry * Rx * Rz, entries mRC.
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m01 = 2.0 * (qx * qy - qw * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m20 = 2.0 * (qx * qz - qw * qy);
  const double m21 = 2.0 * (qy * qz + qw * qx);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  // Column 2 is (sy*cx, -sx, cy*cx): y from it unless cos(x) vanishes (looking straight up or
  // down), where only y - z or y + z is defined; then all of it goes to y and z reads 0.
  double yaw;
  if (std::hypot(m02, m22) > 1e-5) {
    yaw = std::atan2(m02, m22);
  } else {
    // At x = 90 the entries reduce to m01 = sin(y - z) and m00 = cos(y - z); at 270, to -sin(y +
    // z) and cos(y + z). So Euler(90, 50, 20) reads back as about (90, 30, 0).
    yaw = -m12 > 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
  }
  // Undo the yaw, leaving Rx * Rz, and read x and z from that so all three stay consistent.
  const double c = std::cos(yaw), s = std::sin(yaw);
  // The second argument is cos(x), made non-negative by the choice of yaw, so pitch lies in
  // -90..90. Euler(120, 0, 0) therefore reads back as about (60, 180, 180), the same rotation.
  const double pitch = std::atan2(-m12, s * m02 + c * m22);
  const double roll = std::atan2(-(c * m01 - s * m21), c * m00 - s * m20);
  constexpr double kToDeg = 180.0 / 3.14159265358979323846;
  return {WrapDegrees(pitch * kToDeg), WrapDegrees(yaw * kToDeg), WrapDegrees(roll * kToDeg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = normalized();
  // Rounding can leave w just outside -1..1, where acos gives NaN.
  const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
  const float s = std::sqrt(1.0f - w * w);
  // s is the sine of the half angle; near 0 the division would only magnify noise, so a fixed axis
  // is used.
  axis = s > 1e-6f ? Vector3{q.x / s, q.y / s, q.z / s} : Vector3::right();
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
  return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
