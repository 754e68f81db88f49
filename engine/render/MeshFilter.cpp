/*
 * Hands out a shared mesh until mesh() replaces it with a private copy; SetMesh adopts its
 * argument as already private, while SetSharedMesh makes the next mesh() copy again.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  owned_ = false;
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
  if (!owned_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : Mesh::Create();
    owned_ = true;
  }
  return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  owned_ = true;
}

}  // namespace engine
