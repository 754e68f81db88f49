/*
 * Turns a triangle list into a static Bullet mesh shape. SetMesh checks and stores the list and
 * reports the change through ShapeChanged; CreateShape scales the vertices into packed_ and hands
 * Bullet pointers to it and to indices_, not copies.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

MeshCollider::MeshCollider() = default;

// The shape reads mesh_ and packed_: leave the physics world before they go.
MeshCollider::~MeshCollider() {
  // The base destructor would be too late, as this class's members are gone by then.
  ReleaseFromWorld();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
  bool valid = !vertices.empty() && !indices.empty() && indices.size() % 3 == 0;
  for (int index : indices) {
    // With four vertices the valid indices are 0 to 3.
    if (index < 0 || index >= static_cast<int>(vertices.size())) valid = false;
  }
  if (!valid) {
    Debug::LogWarning("MeshCollider on '" + name() + "': bad mesh (" +
                      std::to_string(vertices.size()) + " vertices, " +
                      std::to_string(indices.size()) + " indices); it collides with nothing");
    vertices.clear();
    indices.clear();
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) {
  if (indices_.empty()) return nullptr;
  // The mirrored axes of a negative scale are kept: triangles collide from both sides.
  const Vector3 signedScale = transform().lossyScale();
  (void)scale;
  packed_.clear();
  packed_.reserve(vertices_.size() * 3);
  for (const Vector3& v : vertices_) {
    // The scale is baked in per axis, so a later scale change needs a new shape.
    packed_.push_back(v.x * signedScale.x);
    packed_.push_back(v.y * signedScale.y);
    packed_.push_back(v.z * signedScale.z);
  }
  // Counts are in triangles and vertices, strides in bytes: 36 indices make 12 triangles.
  mesh_ = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(indices_.size() / 3), indices_.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(vertices_.size()), packed_.data(), static_cast<int>(3 * sizeof(float)));
  // The true flag asks for Bullet's quantized, more compact bounding volume tree.
  return std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
}

}  // namespace engine
