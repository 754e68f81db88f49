#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace engine {

/// A static triangle mesh from object-local vertices and triangle indices (three per
/// triangle). It never joins a rigid body's compound: under a body it stays a static object
/// that follows its transform.
class MeshCollider final : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;

  /// Replaces the mesh. Indices must come in threes and name existing vertices; a bad mesh
  /// is logged and leaves the collider without a shape.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
  bool canJoinBody() const override { return false; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
  std::vector<float> packed_;  // vertices as Bullet reads them
  std::unique_ptr<btTriangleIndexVertexArray> mesh_;
};

}  // namespace engine
