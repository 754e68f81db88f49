/*
 * Supplies the materials, world bounds and mesh filter needed to draw an object. The first
 * material is copied on first use: ownsFirst_ records whether slot 0 is private, the shared
 * setters clear it, and material() clones once and sets it. OnEnable and OnDisable register and
 * unregister the component with the Renderer.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.resize(1);
  materials_.front() = std::move(material);
  ownsFirst_ = false;
}

std::shared_ptr<Material> MeshRenderer::material() {
  if (materials_.empty()) materials_.resize(1);
  if (!ownsFirst_) {
    materials_.front() =
        materials_.front() ? materials_.front()->Clone() : std::make_shared<Material>();
    ownsFirst_ = true;
  }
  return materials_.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.resize(1);
  materials_.front() = std::move(material);
  ownsFirst_ = true;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  ownsFirst_ = false;
}

MeshFilter* MeshRenderer::filter() const {
  MeshFilter* f = filter_.get();
  // Looked up again when the cached filter is gone or sits on another object; a missing filter is
  // searched for on every call.
  if (!f || &f->gameObject() != &gameObject()) {
    f = gameObject().GetComponent<MeshFilter>();
    filter_ = f;
  }
  return f;
}

Bounds MeshRenderer::bounds() const {
  const Transform& t = transform();
  MeshFilter* f = filter();
  if (!f || !f->sharedMesh()) return Bounds(t.position(), Vector3::zero());
  const Bounds& local = f->sharedMesh()->bounds();
  const Matrix4x4& m = t.localToWorldMatrix();
  // The box around the turned box: each world half-size sums the local ones through |M|.
  Vector3 extents;
  // Without the absolute values a rotation's negative terms would cancel: half-sizes of 1 turned
  // 45° about y give 0.71 + 0.71, about 1.41, along both x and z.
  for (int r = 0; r < 3; ++r) {
    extents[r] = std::fabs(m(r, 0)) * local.extents.x + std::fabs(m(r, 1)) * local.extents.y +
                 std::fabs(m(r, 2)) * local.extents.z;
  }
  return Bounds(m.MultiplyPoint3x4(local.center), extents * 2.0f);
}

void MeshRenderer::OnEnable() {
  Renderer::Current().Add(*this);
}

void MeshRenderer::OnDisable() {
  // Find can return null, and then there is nothing to unregister from.
  if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

}  // namespace engine
