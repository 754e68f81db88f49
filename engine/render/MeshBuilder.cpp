/*
 * Turns polygons into flat-shaded geometry: AddFace appends corners, normal, tangent and uv to
 * parallel arrays and fans each polygon into triangles, and Build copies the arrays into a new
 * Mesh.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace engine {

void MeshBuilder::AddFace(std::initializer_list<Vector3> corners,
                          std::initializer_list<Vector2> uvs, const Vector3& outward) {
  std::vector<Vector3> p(corners);
  std::vector<Vector2> t(uvs);
  // Padded before any reversal so that each uv stays paired with its corner.
  t.resize(p.size(), Vector2::zero());
  if (p.size() < 3) return;
  Vector3 normal = Vector3::Cross(p[1] - p[0], p[2] - p[0]);
  if (Vector3::Dot(normal, outward) < 0.0f) {
    std::reverse(p.begin(), p.end());
    std::reverse(t.begin(), t.end());
    normal = -normal;
  }
  normal = normal.normalized();
  if (normal == Vector3::zero()) return;  // degenerate: nothing to see
  const Vector3 edge = (p.back() - p[0]).normalized();
  const Vector4 tangent{edge.x, edge.y, edge.z, 1.0f};
  const int base = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    vertices_.push_back(p[i]);
    normals_.push_back(normal);
    tangents_.push_back(tangent);
    uv_.push_back(t[i]);
  }
  // Fans from the first corner, so a quad with base 8 gives 8, 9, 10 and 8, 10, 11.
  for (int i = 1; i + 1 < static_cast<int>(p.size()); ++i) {
    triangles_.insert(triangles_.end(), {base, base + i, base + i + 1});
  }
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
  auto mesh = Mesh::Create(std::move(name));
  // Vertices go first because SetTriangles checks the indices against the vertex count.
  mesh->SetVertices(vertices_);
  mesh->SetNormals(normals_);
  mesh->SetTangents(tangents_);
  mesh->SetUV(uv_);
  mesh->SetTriangles(triangles_);
  return mesh;
}

}  // namespace engine
