#include "engine/render/MeshRenderer.h"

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
  const Bounds local = f->sharedMesh()->bounds();
  const Matrix4x4 m = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
  Bounds world(m.MultiplyPoint3x4(local.center), Vector3::zero());
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{(i & 1) ? local.max().x : local.min().x,
                         (i & 2) ? local.max().y : local.min().y,
                         (i & 4) ? local.max().z : local.min().z};
    world.Encapsulate(m.MultiplyPoint3x4(corner));
  }
  return world;
}

void MeshRenderer::OnEnable() {
  Renderer::Current().Add(*this);
}

void MeshRenderer::OnDisable() {
  if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

}  // namespace engine
