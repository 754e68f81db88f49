#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// A texture shown as it is (downloaded pictures, ad creatives): the uvRect part of it
/// stretched over the rectangle and tinted by the colour. Without a texture it draws nothing.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture);
  const Rect& uvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv);

  void Populate(UiMesh& mesh, const Rect& rect) const override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
