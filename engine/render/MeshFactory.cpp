/*
 * Generates primitives by computing corner points and passing them face by face to a local
 * MeshBuilder, whose Build returns the finished mesh. The outward vector given with a face only
 * has to lie on the correct side of it, since AddFace uses it to choose the winding and takes the
 * real normal from the corners. Corners must still go around the face in order. Faces without area
 * are dropped, so a box of zero height keeps just its top and bottom.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"

namespace engine::MeshFactory {
namespace {

constexpr Vector2 kQuadUv[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};

/// Adds the rectangle around `center` with outward normal n, the face's up u and its half sizes
/// along right (n × u) and up; corners go bottom-left, top-left, top-right, bottom-right.
void AddRect(MeshBuilder& b, const Vector3& center, const Vector3& n, const Vector3& u,
             float halfRight, float halfUp, float uvPerMetre) {
  // With n pointing back (-z) and u up, r is +x, so bl, tl, tr already wind clockwise and AddFace
  // keeps the order.
  const Vector3 r = Vector3::Cross(n, u);
  const Vector3 bl = center - r * halfRight - u * halfUp;
  const Vector3 tl = center - r * halfRight + u * halfUp;
  const Vector3 tr = center + r * halfRight + u * halfUp;
  const Vector3 br = center + r * halfRight - u * halfUp;
  // A face 4 m wide at 0.5 uv per metre gets u from 0 to 2, whatever the other faces measure.
  const Vector2 s = uvPerMetre > 0.0f
                        ? Vector2{2.0f * halfRight * uvPerMetre, 2.0f * halfUp * uvPerMetre}
                        : Vector2::one();
  b.AddFace({bl, tl, tr, br}, {kQuadUv[0] * s, kQuadUv[1] * s, kQuadUv[2] * s, kQuadUv[3] * s}, n);
}

// Angle 0 is +x and a quarter turn is +z.
Vector3 OnCircle(float radius, float angleRad, float y) {
  return {std::cos(angleRad) * radius, y, std::sin(angleRad) * radius};
}

}  // namespace

std::shared_ptr<Mesh> Box(const Vector3& size, float uvPerMetre) {
  const Vector3 h = size * 0.5f;
  MeshBuilder b;
  const Vector3 x = Vector3::right(), y = Vector3::up(), z = Vector3::forward();
  AddRect(b, x * h.x, x, y, h.z, h.y, uvPerMetre);
  AddRect(b, -x * h.x, -x, y, h.z, h.y, uvPerMetre);
  AddRect(b, z * h.z, z, y, h.x, h.y, uvPerMetre);
  AddRect(b, -z * h.z, -z, y, h.x, h.y, uvPerMetre);
  // Top and bottom cannot use y as their up, so z takes that role; the bottom uses -z so that
  // right stays +x, as on the top.
  AddRect(b, y * h.y, y, z, h.x, h.z, uvPerMetre);
  AddRect(b, -y * h.y, -y, -z, h.x, h.z, uvPerMetre);
  return b.Build("Box");
}

std::shared_ptr<Mesh> Wedge(const Vector3& size) {
  const Vector3 h = size * 0.5f;
  const Vector3 fbl{-h.x, -h.y, -h.z}, fbr{h.x, -h.y, -h.z};  // front bottom edge
  const Vector3 bbl{-h.x, -h.y, h.z}, bbr{h.x, -h.y, h.z};    // back bottom edge
  const Vector3 btl{-h.x, h.y, h.z}, btr{h.x, h.y, h.z};      // back top edge
  MeshBuilder b;
  // The outward vector is perpendicular to the slope: its direction (0, size.y, size.z) dotted
  // with (0, size.z, -size.y) is zero.
  b.AddFace({fbl, btl, btr, fbr}, {kQuadUv[0], kQuadUv[1], kQuadUv[2], kQuadUv[3]},
            {0.0f, size.z, -size.y});  // slope
  b.AddFace({bbr, btr, btl, bbl}, {kQuadUv[0], kQuadUv[1], kQuadUv[2], kQuadUv[3]},
            Vector3::forward());  // back
  b.AddFace({fbl, fbr, bbr, bbl}, {kQuadUv[0], kQuadUv[1], kQuadUv[2], kQuadUv[3]},
            Vector3::down());  // bottom
  b.AddFace({fbl, bbl, btl}, {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}}, Vector3::left());
  // Listed front to back like the left side, which winds the wrong way for +x, so AddFace reverses
  // corners and uvs together.
  b.AddFace({fbr, bbr, btr}, {{1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}}, Vector3::right());
  return b.Build("Wedge");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
  // Fewer than three sides enclose no volume, so lower counts, negative ones included, become 3.
  const int n = std::max(3, segments);
  const float hy = height * 0.5f;
  MeshBuilder b;
  for (int i = 0; i < n; ++i) {
    const float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
    const float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(n);
    // u goes once around the side; because faces share no vertices, the last one can end at u = 1
    // where the first starts at 0.
    const float u0 = static_cast<float>(i) / static_cast<float>(n);
    const float u1 = static_cast<float>(i + 1) / static_cast<float>(n);
    const Vector3 b0 = OnCircle(radius, a0, -hy), b1 = OnCircle(radius, a1, -hy);
    const Vector3 t0 = OnCircle(radius, a0, hy), t1 = OnCircle(radius, a1, hy);
    // A side is a flat chord between a0 and a1, so its normal is the radius at the middle angle.
    const Vector3 mid = OnCircle(1.0f, (a0 + a1) * 0.5f, 0.0f);
    b.AddFace({b0, t0, t1, b1}, {{u0, 0.0f}, {u0, 1.0f}, {u1, 1.0f}, {u1, 0.0f}}, mid);
    const Vector3 top{0.0f, hy, 0.0f}, bottom{0.0f, -hy, 0.0f};
    auto capUv = [](const Vector3& p, float r) {
      return Vector2{0.5f + p.x / (2.0f * r), 0.5f + p.z / (2.0f * r)};
    };
    b.AddFace({top, t0, t1}, {{0.5f, 0.5f}, capUv(t0, radius), capUv(t1, radius)}, Vector3::up());
    b.AddFace({bottom, b0, b1}, {{0.5f, 0.5f}, capUv(b0, radius), capUv(b1, radius)},
              Vector3::down());
  }
  return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
  const int n = std::max(3, segments);
  const float hy = height * 0.5f;
  const Vector3 apex{0.0f, hy, 0.0f}, bottom{0.0f, -hy, 0.0f};
  MeshBuilder b;
  for (int i = 0; i < n; ++i) {
    const float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
    const float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(n);
    const Vector3 b0 = OnCircle(radius, a0, -hy), b1 = OnCircle(radius, a1, -hy);
    // Along the slope one moves radius inwards for height upwards, so height outwards and radius
    // upwards is perpendicular to it: radius 0.5 and height 1 give 1 out and 0.5 up.
    const Vector3 out = OnCircle(height, (a0 + a1) * 0.5f, radius);
    const float u0 = static_cast<float>(i) / static_cast<float>(n);
    const float u1 = static_cast<float>(i + 1) / static_cast<float>(n);
    b.AddFace({b0, apex, b1}, {{u0, 0.0f}, {(u0 + u1) * 0.5f, 1.0f}, {u1, 0.0f}}, out);
    b.AddFace({bottom, b0, b1}, {{0.5f, 0.5f}, {u0, 0.0f}, {u1, 0.0f}}, Vector3::down());
  }
  return b.Build("Cone");
}

std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int majorSegments,
                            int minorSegments) {
  const int nm = std::max(3, majorSegments), nt = std::max(3, minorSegments);
  // The ring lies in the xy plane: the major circle turns about z.
  auto point = [&](int i, int j, Vector3* tubeCenter) {
    // Indices one past the end (i = nm, j = nt) come back to angle 0 by periodicity, which closes
    // the ring and the tube without a modulo.
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(nm);
    const float t = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(nt);
    const Vector3 radial{std::cos(a), std::sin(a), 0.0f};
    if (tubeCenter) *tubeCenter = radial * majorRadius;
    return radial * (majorRadius + minorRadius * std::cos(t)) +
           Vector3::forward() * (minorRadius * std::sin(t));
  };
  MeshBuilder b;
  for (int i = 0; i < nm; ++i) {
    for (int j = 0; j < nt; ++j) {
      Vector3 c0, c1;
      const Vector3 p00 = point(i, j, &c0), p10 = point(i + 1, j, &c1);
      const Vector3 p01 = point(i, j + 1, nullptr), p11 = point(i + 1, j + 1, nullptr);
      const Vector3 centroid = (p00 + p10 + p01 + p11) * 0.25f;
      // Measured from the tube's centre, not the origin: on the inner side of a ring with radii 1
      // and 0.15, the surface at x = 0.85 faces -x, towards the axis.
      const Vector3 outward = centroid - (c0 + c1) * 0.5f;
      const float u0 = static_cast<float>(i) / static_cast<float>(nm);
      const float u1 = static_cast<float>(i + 1) / static_cast<float>(nm);
      const float v0 = static_cast<float>(j) / static_cast<float>(nt);
      const float v1 = static_cast<float>(j + 1) / static_cast<float>(nt);
      b.AddFace({p00, p01, p11, p10}, {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}}, outward);
    }
  }
  return b.Build("Torus");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  // At least two rings, because the first and last bands are each built as triangles meeting at a
  // pole.
  const int ns = std::max(3, segments), nr = std::max(2, rings);
  auto point = [&](int i, int j) {
    const float lon = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(ns);
    const float lat = Mathf::PI * (static_cast<float>(j) / static_cast<float>(nr) - 0.5f);
    return Vector3{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)} *
           radius;
  };
  MeshBuilder b;
  for (int i = 0; i < ns; ++i) {
    const float u0 = static_cast<float>(i) / static_cast<float>(ns);
    const float u1 = static_cast<float>(i + 1) / static_cast<float>(ns);
    for (int j = 0; j < nr; ++j) {
      const float v0 = static_cast<float>(j) / static_cast<float>(nr);
      const float v1 = static_cast<float>(j + 1) / static_cast<float>(nr);
      const Vector3 p00 = point(i, j), p10 = point(i + 1, j);
      const Vector3 p01 = point(i, j + 1), p11 = point(i + 1, j + 1);
      // In the first band p00 and p10 meet at the south pole, in the last p01 and p11 at the north
      // pole, so one triangle is enough; a quad at the top would take its normal from two nearly
      // equal corners. The outward sums work because the sphere is centred on the origin.
      if (j == 0) {
        b.AddFace({p00, p01, p11}, {{u0, v0}, {u0, v1}, {u1, v1}}, p01 + p11);
      } else if (j == nr - 1) {
        b.AddFace({p00, p01, p10}, {{u0, v0}, {u0, v1}, {u1, v0}}, p00 + p10);
      } else {
        b.AddFace({p00, p01, p11, p10}, {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}},
                  p00 + p01 + p11 + p10);
      }
    }
  }
  return b.Build("Sphere");
}

std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions) {
  // The upper limit bounds a cost that grows with the square: 256 makes 65,536 quads and 262,144
  // vertices.
  const int n = std::clamp(subdivisions, 1, 256);
  MeshBuilder b;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const float x0 = width * (static_cast<float>(i) / static_cast<float>(n) - 0.5f);
      // x1 of one quad is the same expression as x0 of the next, so neighbours meet without a gap;
      // width 10 with n = 2 gives edges at -5, 0 and 5.
      const float x1 = width * (static_cast<float>(i + 1) / static_cast<float>(n) - 0.5f);
      const float z0 = depth * (static_cast<float>(j) / static_cast<float>(n) - 0.5f);
      const float z1 = depth * (static_cast<float>(j + 1) / static_cast<float>(n) - 0.5f);
      const float u0 = static_cast<float>(i) / static_cast<float>(n);
      const float u1 = static_cast<float>(i + 1) / static_cast<float>(n);
      const float v0 = static_cast<float>(j) / static_cast<float>(n);
      const float v1 = static_cast<float>(j + 1) / static_cast<float>(n);
      b.AddFace({{x0, 0.0f, z0}, {x0, 0.0f, z1}, {x1, 0.0f, z1}, {x1, 0.0f, z0}},
                {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}}, Vector3::up());
    }
  }
  return b.Build("Plane");
}

std::shared_ptr<Mesh> Quad(float width, float height) {
  MeshBuilder b;
  // The final 0 keeps uv at 0..1 whatever the size.
  AddRect(b, Vector3::zero(), Vector3::back(), Vector3::up(), width * 0.5f, height * 0.5f, 0.0f);
  return b.Build("Quad");
}

}  // namespace engine::MeshFactory
