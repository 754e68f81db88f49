#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class MeshFilter;

/// Draws its object's MeshFilter mesh with one material per submesh. Disable it to hide the
/// object without deactivating it.
class MeshRenderer : public Component {
 public:
  // No frame hooks: hundreds of these on a level need no empty calls each frame.
  MeshRenderer() { SkipFrameHooks(); }
  /// The first material, shared with whoever else uses it (nullptr when none).
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// This renderer's own copy of the first material, made on first use; editing it changes
  /// this renderer only.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material);

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  /// Submesh i shows material i; submeshes without one are not drawn.
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  /// A soft dark disc under the object (quality permitting).
  bool blobShadow = false;
  /// Whether it casts a sun shadow (quality permitting); every lit surface receives them.
  bool castShadows = true;
  /// A soft additive halo in the first material's colour around the object (rings, gates,
  /// checkpoints); its size as a multiple of the object's size, 0 for none.
  float glow = 0.0f;

  /// World-space box around the drawn mesh (empty at the object's position without one).
  Bounds bounds() const;
  /// The filter on the same object, if any (cached).
  MeshFilter* filter() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsFirst_ = false;
  mutable Handle<MeshFilter> filter_;
};

}  // namespace engine
