/*
 * Checks the meshes the factory builds and the rules of the Mesh container itself. One table of
 * shapes feeds two parameterised suites: the first tests validity, flat normals and winding on
 * each shape, the second pairs up directed edges on the closed ones only. The remaining tests
 * cover bounds, index checks, refilling, attribute lengths, normal recalculation and submeshes,
 * mostly on small meshes written out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

struct Shape {
  std::string name;
  // A factory rather than a finished mesh: the table is built when the tests are registered, and
  // the mesh only when a test body calls this.
  std::function<std::shared_ptr<Mesh>()> make;
  bool closed;  // a surface without holes
  bool convex;  // every face looks away from the centre
};

// GoogleTest finds this by argument-dependent lookup and prints the shape's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Shape& shape, std::ostream* os) {
  *os << shape.name;
}

// The flags decide which checks a shape gets. The torus is closed but not convex, since the faces
// round its hole look towards the centre; plane and quad have an open border and so skip the edge
// test.
std::vector<Shape> Shapes() {
  return {
      {"box",
       [] {
         return MeshFactory::Box({2.0f, 1.0f, 4.0f});
       },
       true, true},
      {"box_uv_metres",
       [] {
         return MeshFactory::Box({2.0f, 0.5f, 40.0f}, 0.5f);
       },
       true, true},
      {"wedge",
       [] {
         return MeshFactory::Wedge({3.0f, 1.0f, 6.0f});
       },
       true, true},
      {"cylinder", [] { return MeshFactory::Cylinder(0.4f, 0.3f, 10); }, true, true},
      {"cone", [] { return MeshFactory::Cone(0.5f, 1.2f, 8); }, true, true},
      {"torus", [] { return MeshFactory::Torus(1.5f, 0.2f, 16, 6); }, true, false},
      {"sphere", [] { return MeshFactory::Sphere(0.7f, 10, 7); }, true, true},
      {"plane", [] { return MeshFactory::Plane(10.0f, 20.0f, 4); }, false, false},
      {"quad", [] { return MeshFactory::Quad(2.0f, 1.0f); }, false, false},
  };
}

using Key = std::tuple<long, long, long>;
// Rounds to steps of 0.0001 so that corners computed along different paths become equal map keys:
// 0.4 and 0.40001 both give 4000.
Key Quantise(const Vector3& v) {
  return {std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f)};
}

class ProceduralMeshTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ProceduralMeshTest, IsValidFlatAndWoundOutwards) {
  const auto mesh = GetParam().make();
  ASSERT_TRUE(mesh->IsValid());
  ASSERT_GT(mesh->triangleCount(), 0);
  const auto& v = mesh->vertices();
  const auto& n = mesh->normals();
  ASSERT_EQ(n.size(), v.size());
  ASSERT_EQ(mesh->uv().size(), v.size());
  ASSERT_EQ(mesh->tangents().size(), v.size());
  for (const Vector3& normal : n) EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-4f);

  const auto tris = mesh->triangles();
  // Indices come in threes, so t is the first index of a triangle and t / 3 is its number in the
  // messages.
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    const Vector3 a = v[tris[t]], b = v[tris[t + 1]], c = v[tris[t + 2]];
    const Vector3 face = Vector3::Cross(b - a, c - a);
    // The cross product's length is twice the triangle's area. This has to stop the test before
    // the normalising below, because a zero-length vector has no direction.
    ASSERT_GT(face.magnitude(), 1e-8f) << "degenerate triangle " << t / 3;
    // Clockwise seen from outside: the winding normal agrees with the stored flat normal.
    for (int k = 0; k < 3; ++k) {
      // A dot product of 0.999 allows about 2.6 degrees. All three corners must match the face, so
      // normals smoothed across a curved surface would fail here.
      EXPECT_GT(Vector3::Dot(face.normalized(), n[tris[t + k]]), 0.999f) << "triangle " << t / 3;
    }
    if (GetParam().convex) {
      // The second vector runs from the centre of the bounds to the triangle's centroid, and a
      // positive dot means the face looks away from the centre. The small negative limit absorbs
      // rounding.
      EXPECT_GT(Vector3::Dot(face, (a + b + c) / 3.0f - mesh->bounds().center), -1e-5f);
    }
  }
}

class ClosedMeshTest : public ProceduralMeshTest {};

TEST_P(ClosedMeshTest, SharesEveryEdgeOnceEachWay) {
  const auto mesh = GetParam().make();
  const auto& v = mesh->vertices();
  const auto tris = mesh->triangles();
  // Vertices are not shared (flat faces), so match edges by position: a closed, consistently
  // wound surface uses each directed edge exactly as often as its reverse.
  std::map<std::pair<Key, Key>, int> edges;
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    for (int k = 0; k < 3; ++k) {
      // The modulo closes the loop, giving the edges 0 to 1, 1 to 2 and 2 to 0.
      const Key from = Quantise(v[tris[t + k]]), to = Quantise(v[tris[t + (k + 1) % 3]]);
      ++edges[{from, to}];
    }
  }
  for (const auto& [edge, count] : edges) {
    const auto reverse = edges.find({edge.second, edge.first});
    // An edge on the rim of a hole is walked in one direction only, so its reverse is missing. The
    // test must stop here, as the next line dereferences the iterator.
    ASSERT_NE(reverse, edges.end()) << "open edge";
    EXPECT_EQ(reverse->second, count);
  }
}

std::vector<Shape> ClosedShapes() {
  std::vector<Shape> closed;
  // Shapes() returns a fresh vector that lives until the loop ends, so its elements can be moved
  // from.
  for (Shape& s : Shapes()) {
    if (s.closed) closed.push_back(std::move(s));
  }
  return closed;
}

// GoogleTest appends this to the test name, so shape names must be unique and use only letters,
// digits and underscores.
auto ShapeName = [](const auto& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(Shapes, ProceduralMeshTest, ::testing::ValuesIn(Shapes()), ShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, ClosedMeshTest, ::testing::ValuesIn(ClosedShapes()), ShapeName);

TEST(MeshTest, BoundsFollowTheShapeSize) {
  EXPECT_EQ(MeshFactory::Box({2.0f, 1.0f, 4.0f})->bounds().size(), (Vector3{2.0f, 1.0f, 4.0f}));
  const Bounds ring = MeshFactory::Torus(1.5f, 0.2f, 16, 8)->bounds();
  // Extents are half sizes: ring radius plus tube radius gives 1.5 + 0.2 = 1.7 across, while the
  // depth is the tube radius alone.
  EXPECT_NEAR(ring.extents.x, 1.7f, 1e-4f);
  EXPECT_NEAR(ring.extents.z, 0.2f, 1e-4f);  // stands up, facing forward
}

TEST(MeshTest, RejectsTrianglesOutsideTheVerticesAndKeepsTheOldOnes) {
  test::LogCapture log;
  Mesh mesh("Skid");
  mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
  // With three vertices the valid indices are 0 to 2. The three bad calls cover an index past the
  // end, an incomplete triangle and a negative index; each returns false and logs one line naming
  // the mesh.
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
  EXPECT_FALSE(mesh.SetTriangles({0, 1}));
  EXPECT_FALSE(mesh.SetTriangles({0, -1, 2}));
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(log.CountContaining("Mesh 'Skid'"), 3);
}

TEST(MeshTest, ClearAndRefillLikeTheSkidMarks) {
  Mesh mesh;
  mesh.MarkDynamic();
  // The sizes grow, drop to nothing and grow again, so leftovers from a longer fill would show.
  // The pass with 0 segments also requires an empty mesh to count as valid.
  for (int segments : {1, 3, 0, 2}) {
    mesh.Clear();
    // Read after Clear(), so the later increase must come from the setters and not from the
    // clearing.
    const std::uint64_t before = mesh.version();
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (int k = 0; k < segments; ++k) {
      const float z = static_cast<float>(k);
      for (const Vector3& p : {Vector3{-0.1f, 0, z}, Vector3{0.1f, 0, z}, Vector3{-0.1f, 0, z + 1},
                               Vector3{0.1f, 0, z + 1}}) {
        vertices.push_back(p);
        normals.push_back(Vector3::up());
        tangents.push_back({1, 0, 0, 1});
        colors.push_back({0, 0, 0, 0.4f});
      }
      uv.insert(uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
      // Each segment adds four vertices, so segment k starts at 4k. For k = 2 the triangles are 8,
      // 10, 9 and 10, 11, 9.
      const int b = 4 * k;
      triangles.insert(triangles.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
    }
    // Vertices go in before triangles, because SetTriangles checks its indices against the
    // vertices already present.
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetTangents(tangents);
    ASSERT_TRUE(mesh.SetTriangles(triangles));
    mesh.SetColors(colors);
    mesh.SetUV(uv);
    EXPECT_TRUE(mesh.IsValid());
    EXPECT_GT(mesh.version(), before);
    EXPECT_EQ(mesh.triangleCount(), 2 * segments);
    // MarkDynamic() was called once before the loop, so the flag has to survive each Clear().
    EXPECT_TRUE(mesh.isDynamic());
  }
}

TEST(MeshTest, AttributeArraysOfTheWrongLengthMakeTheMeshInvalid) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh.SetTriangles({0, 1, 2});
  mesh.SetColors({Color::white()});
  EXPECT_FALSE(mesh.IsValid());
  // An empty array means the attribute is absent, which is valid; one colour for three vertices is
  // not.
  mesh.SetColors({});
  EXPECT_TRUE(mesh.IsValid());
}

TEST(MeshTest, RecalculateNormalsAveragesSharedVertices) {
  Mesh mesh;
  // Two triangles of a roof sharing their ridge (vertices 0 and 1).
  mesh.SetVertices({{0, 1, 0}, {0, 1, 1}, {-1, 0, 0}, {1, 0, 0}});
  // The faces have the normals (-1, 1, 0) and (1, 1, 0) before scaling. On the ridge they sum to
  // (0, 2, 0), which is straight up, while vertices 2 and 3 keep the slope of their single face,
  // about -0.71 and 0.71 in x.
  mesh.SetTriangles({0, 2, 1, 0, 1, 3});
  mesh.RecalculateNormals();
  const auto& n = mesh.normals();
  EXPECT_NEAR(n[0].x, 0.0f, 1e-5f);
  EXPECT_NEAR(n[0].y, 1.0f, 1e-5f);
  EXPECT_LT(n[2].x, -0.5f);
  EXPECT_GT(n[3].x, 0.5f);
}

TEST(MeshTest, SubmeshesKeepTheirOwnTriangles) {
  auto mesh = MeshFactory::Box();
  const auto all = mesh->triangles();
  const std::vector<int> first(all.begin(), all.begin() + 6);
  const std::vector<int> rest(all.begin() + 6, all.end());
  // Submesh 0 first shrinks to ten triangles, then the two removed ones return as submesh 1, so
  // the total below is again 12.
  ASSERT_TRUE(mesh->SetTriangles(rest, 0));
  ASSERT_TRUE(mesh->SetTriangles(first, 1));
  EXPECT_EQ(mesh->subMeshCount(), 2);
  EXPECT_EQ(mesh->GetTriangles(1), first);
  // Asking for a submesh that does not exist gives an empty list.
  EXPECT_TRUE(mesh->GetTriangles(5).empty());
  EXPECT_EQ(mesh->triangleCount(), 12);
}

}  // namespace
}  // namespace engine
