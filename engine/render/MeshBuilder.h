#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Collects flat faces for the procedural meshes: each face gets its own vertices, its face
/// normal, and the clockwise winding that faces `outward`.
class MeshBuilder {
 public:
  /// A convex polygon (3 or 4 corners, in order around it) with its uv per corner.
  void AddFace(std::initializer_list<Vector3> corners, std::initializer_list<Vector2> uvs,
               const Vector3& outward);
  std::shared_ptr<Mesh> Build(std::string name) const;

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
};

}  // namespace engine
