/*
 * Draws a texture as a single tinted quad, leaving the mesh untouched when there is no texture,
 * area or alpha. SetTexture marks the mesh stale even for the same pointer; SetUvRect compares
 * first.
 */
#include "engine/ui/RawImage.h"

#include <utility>

#include "engine/render/Texture.h"
#include "engine/ui/UiMesh.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& uv) {
  if (uv == uvRect_) return;
  uvRect_ = uv;
  SetVerticesDirty();
}

void RawImage::Populate(UiMesh& mesh, const Rect& rect) const {
  if (!texture_ || rect.width <= 0.0f || rect.height <= 0.0f) return;
  const Color color = drawColor();
  if (color.a <= 0.0f) return;
  mesh.SetTexture(texture_.get());
  mesh.AddQuad(rect, uvRect_, color);
}

}  // namespace engine
