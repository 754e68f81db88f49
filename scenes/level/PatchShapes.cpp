#include "scenes/level/PatchShapes.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kLip = 1.5f;  // flat deck along the top of a wall
constexpr int kCurveSteps = 6;
constexpr int kBowlSectors = 28;

/// A cross-section as (u, y) points, walked with the solid on the right: each edge's outward
/// side is its left, (−dy, du).
using Profile = std::vector<std::array<float, 2>>;

// Along the length: a launch curve up to `h` (steepest at its end), then the drop.
Profile RampProfile(float h, float l) {
  Profile p;
  for (int i = 0; i <= kCurveSteps; ++i) {
    const float t = static_cast<float>(i) / kCurveSteps;
    p.push_back({-0.5f * l + l * t, h * t * t});
  }
  p.push_back({0.5f * l, 0.0f});
  return p;
}

// Along the length: up, a flat top, down.
Profile TableProfile(float h, float l) {
  const float slope = std::min(l / 3.0f, h * 4.0f);
  return {{-0.5f * l, 0.0f}, {-0.5f * l + slope, h}, {0.5f * l - slope, h}, {0.5f * l, 0.0f}};
}

// Across one wall, outside to inside: the back, the deck, a quarter circle down to the floor
// at `floorEdge`.
Profile WallProfile(float h, float outer, float floorEdge) {
  Profile p = {{outer, 0.0f}, {outer, h}};
  for (int i = 0; i <= kCurveSteps; ++i) {
    const float a = 0.5f * kPi * static_cast<float>(i) / kCurveSteps;
    p.push_back({floorEdge - h * std::cos(a), h - h * std::sin(a)});
  }
  return p;
}

Profile Mirrored(const Profile& p) {
  Profile m;
  for (auto it = p.rbegin(); it != p.rend(); ++it) m.push_back({-(*it)[0], (*it)[1]});
  return m;
}

// Across the bowl's rim, inside to outside: a quarter circle up from the floor, the deck, a
// slope down outside.
Profile BowlProfile(float h, float radius) {
  const float inner = radius - kLip - 3.0f * h;
  Profile p;
  for (int i = 0; i <= kCurveSteps; ++i) {
    const float a = 0.5f * kPi * static_cast<float>(i) / kCurveSteps;
    p.push_back({inner - h + h * std::sin(a), h - h * std::cos(a)});
  }
  p.push_back({inner + kLip, h});
  p.push_back({radius, 0.0f});
  return p;
}

/// The profile swept straight along `span`: u runs along `uAxis`, the sweep along `sweepAxis`.
void Extrude(const Profile& p, const Vector3& uAxis, const Vector3& sweepAxis, float span,
             std::vector<PatchFace>& faces) {
  auto at = [&](const std::array<float, 2>& q, float s) {
    return uAxis * q[0] + Vector3::up() * q[1] + sweepAxis * s;
  };
  const float s0 = -0.5f * span, s1 = 0.5f * span;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[i + 1];
    const Vector3 outward = uAxis * -(b[1] - a[1]) + Vector3::up() * (b[0] - a[0]);
    faces.push_back({{at(a, s0), at(b, s0), at(b, s1), at(a, s1)}, outward});
    // The two ends, from the edge down to the foot.
    for (const float s : {s0, s1}) {
      const Vector3 side = sweepAxis * (s < 0.0f ? -1.0f : 1.0f);
      faces.push_back({{at(a, s), at(b, s), at({b[0], 0.0f}, s), at({a[0], 0.0f}, s)}, side});
    }
  }
}

/// The profile turned once round the y axis (u is the radius).
void Revolve(const Profile& p, std::vector<PatchFace>& faces) {
  for (int k = 0; k < kBowlSectors; ++k) {
    const float a0 = 2.0f * kPi * static_cast<float>(k) / kBowlSectors;
    const float a1 = 2.0f * kPi * static_cast<float>(k + 1) / kBowlSectors;
    const Vector3 d0{std::cos(a0), 0.0f, std::sin(a0)}, d1{std::cos(a1), 0.0f, std::sin(a1)};
    const Vector3 mid = (d0 + d1).normalized();
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
      const auto& a = p[i];
      const auto& b = p[i + 1];
      const Vector3 outward = mid * -(b[1] - a[1]) + Vector3::up() * (b[0] - a[0]);
      faces.push_back({{d0 * a[0] + Vector3::up() * a[1], d0 * b[0] + Vector3::up() * b[1],
                        d1 * b[0] + Vector3::up() * b[1], d1 * a[0] + Vector3::up() * a[1]},
                       outward});
    }
  }
}

// The height of a profile at u, 0 outside it (profiles here are single-valued in u once their
// vertical edges are left out).
float ProfileHeight(const Profile& p, float u) {
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const float u0 = std::min(p[i][0], p[i + 1][0]), u1 = std::max(p[i][0], p[i + 1][0]);
    if (u1 - u0 < 1e-4f || u < u0 || u > u1) continue;
    const float t = (u - p[i][0]) / (p[i + 1][0] - p[i][0]);
    return p[i][1] + (p[i + 1][1] - p[i][1]) * t;
  }
  return 0.0f;
}

}  // namespace

std::vector<PatchFace> PatchFaces(const PatchSpec& patch) {
  const float w = patch.size.x, h = patch.size.y, l = patch.size.z;
  std::vector<PatchFace> faces;
  switch (patch.kind) {
    case PatchKind::Ramp:
      Extrude(RampProfile(h, l), Vector3::forward(), Vector3::right(), w, faces);
      break;
    case PatchKind::Table:
      Extrude(TableProfile(h, l), Vector3::forward(), Vector3::right(), w, faces);
      break;
    case PatchKind::HalfPipe: {
      const Profile left = WallProfile(h, -0.5f * w, -0.5f * w + kLip + h);
      Extrude(left, Vector3::right(), Vector3::forward(), l, faces);
      Extrude(Mirrored(left), Vector3::right(), Vector3::forward(), l, faces);
      break;
    }
    case PatchKind::Bowl:
      Revolve(BowlProfile(h, 0.5f * w), faces);
      break;
  }
  return faces;
}

float PatchHeightAt(const PatchSpec& patch, float x, float z) {
  const float w = patch.size.x, h = patch.size.y, l = patch.size.z;
  switch (patch.kind) {
    case PatchKind::Ramp:
      return std::abs(x) <= 0.5f * w ? ProfileHeight(RampProfile(h, l), z) : 0.0f;
    case PatchKind::Table:
      return std::abs(x) <= 0.5f * w ? ProfileHeight(TableProfile(h, l), z) : 0.0f;
    case PatchKind::HalfPipe: {
      if (std::abs(z) > 0.5f * l) return 0.0f;
      return ProfileHeight(WallProfile(h, -0.5f * w, -0.5f * w + kLip + h), -std::abs(x));
    }
    case PatchKind::Bowl:
      return ProfileHeight(BowlProfile(h, 0.5f * w), std::sqrt(x * x + z * z));
  }
  return 0.0f;
}

}  // namespace game
