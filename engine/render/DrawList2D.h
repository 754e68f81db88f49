#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

/// One corner of an overlay triangle.
struct Vertex2D {
  Vector2 position;  // screen pixels, origin bottom-left
  Vector2 uv;
  Color color;
};

/// A run of triangles sharing a texture and a clip rectangle.
struct DrawBatch2D {
  const Texture* texture = nullptr;  // nullptr = plain colour
  bool clipped = false;
  Rect clip;  // screen pixels; meaningful when clipped
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
};

/// Screen-space triangles drawn after the 3D scene in the order added (painter's order), alpha
/// blended. Textures are borrowed: they must live until the renderer has drawn the frame.
class DrawList2D {
 public:
  /// `vertices` holds 3 per triangle; a trailing incomplete triangle is dropped.
  void AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices);
  /// Two triangles covering screenRect with uv's corners mapped to its corners.
  void AddQuad(const Texture* texture, Rect screenRect, Rect uv, Color color);
  /// Later triangles are clipped to `clip` intersected with the current clip.
  void PushClip(Rect clip);
  /// Unbalanced pops are ignored.
  void PopClip();
  void Clear();

  const std::vector<DrawBatch2D>& batches() const { return batches_; }
  const std::vector<Vertex2D>& vertices() const { return vertices_; }
  bool empty() const { return vertices_.empty(); }
  std::size_t triangleCount() const { return vertices_.size() / 3; }

 private:
  DrawBatch2D& BatchFor(const Texture* texture);

  std::vector<Vertex2D> vertices_;
  std::vector<DrawBatch2D> batches_;
  std::vector<Rect> clips_;
};

}  // namespace engine
