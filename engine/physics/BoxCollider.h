#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` around `center` (object-local, scaled with the object).
class BoxCollider final : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& size);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
  Vector3 shapeCenter() const override { return center_; }

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
