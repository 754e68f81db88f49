#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

/// A corner of a UI triangle in the widget's local rectangle space.
struct UiVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

/// The triangles one graphic produces, in its local units, grouped in runs that share a texture.
/// The UI renderer maps them to the screen through the widget's transform.
class UiMesh {
 public:
  struct Run {
    const Texture* texture = nullptr;  // nullptr = plain colour
    std::size_t first = 0;
    std::size_t count = 0;
  };

  void Clear();
  /// Later triangles use this texture (nullptr for plain colour).
  void SetTexture(const Texture* texture);
  void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
  /// Two triangles covering `position`, uv's corners on its corners.
  void AddQuad(const Rect& position, const Rect& uv, const Color& color);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<Run>& runs() const { return runs_; }
  bool empty() const { return vertices_.empty(); }

  /// Local units per screen pixel, for one-pixel details such as softened edges.
  float unitsPerPixel = 1.0f;

 private:
  std::vector<UiVertex> vertices_;
  std::vector<Run> runs_;
  const Texture* texture_ = nullptr;
};

}  // namespace engine
