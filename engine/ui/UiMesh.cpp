/*
 * Gathers a graphic's triangles as a flat list, three vertices each without indices, and splits it
 * into runs wherever the texture changes.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

void UiMesh::Clear() {
  vertices_.clear();
  runs_.clear();
  // Resetting the texture makes a reused mesh start in plain colour.
  texture_ = nullptr;
}

void UiMesh::SetTexture(const Texture* texture) {
  texture_ = texture;
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  // Runs open only when a triangle arrives, so changing textures without drawing leaves no empty
  // run.
  if (runs_.empty() || runs_.back().texture != texture_) {
    runs_.push_back({texture_, vertices_.size(), 0});
  }
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  runs_.back().count += 3;
}

void UiMesh::AddQuad(const Rect& p, const Rect& uv, const Color& color) {
  const UiVertex bl{{p.xMin(), p.yMin()}, {uv.xMin(), uv.yMin()}, color};
  const UiVertex tl{{p.xMin(), p.yMax()}, {uv.xMin(), uv.yMax()}, color};
  const UiVertex tr{{p.xMax(), p.yMax()}, {uv.xMax(), uv.yMax()}, color};
  const UiVertex br{{p.xMax(), p.yMin()}, {uv.xMax(), uv.yMin()}, color};
  AddTriangle(bl, tl, tr);
  AddTriangle(bl, tr, br);
}

}  // namespace engine
