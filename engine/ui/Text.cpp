/*
 * Draws a label as textured glyph quads built from a cached layout. Setters only mark the layout
 * stale; Populate does the work, calling Relayout for line and pen positions in local units and
 * then fetching glyphs from an atlas made for the size on screen. The cache is mutable because
 * Populate is const, so the size reported as used is that of the last layout. The preferred sizes
 * run layouts of their own and leave the cache alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

void Text::SetText(std::string text) {
  // Setting the same text again, for example every frame, costs no new layout.
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void Text::SetFontSize(int size) {
  fontSize_ = std::clamp(size, 1, 300);
  Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
  style_ = style;
  Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
  alignment_ = alignment;
  Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  horizontal_ = mode;
  Invalidate();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  vertical_ = mode;
  Invalidate();
}

void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = std::max(spacing, 0.0f);
  Invalidate();
}

void Text::SetResizeTextForBestFit(bool bestFit) {
  bestFit_ = bestFit;
  Invalidate();
}

void Text::SetBestFitRange(int minSize, int maxSize) {
  bestMin_ = std::clamp(minSize, 1, 300);
  // Uses the minimum just stored, so the range cannot invert: (20, 10) becomes 20..20.
  bestMax_ = std::clamp(maxSize, bestMin_, 300);
  Invalidate();
}

TextLayoutSettings Text::Settings(float size) const {
  return {size, alignment_, horizontal_, vertical_, lineSpacing_};
}

void Text::Relayout(const Rect& rect) const {
  if (!dirty_ && rect == layoutRect_) return;
  dirty_ = false;
  layoutRect_ = rect;
  codepoints_ = DecodeUtf8(text_);
  // Cleared before the face is looked up, so a missing face yields no glyphs instead of the
  // previous ones.
  layout_ = {};
  sizeUsed_ = fontSize_;
  const FontFace* face = FontFace::Get(style_);
  if (!face) return;
  if (!bestFit_) {
    layout_ = LayoutText(*face, codepoints_, rect, Settings(static_cast<float>(fontSize_)));
    return;
  }
  // Tries sizes from the largest down, with a complete layout for each. If none fits, the layout
  // at bestMin_ remains.
  for (int size = bestMax_; size >= bestMin_; --size) {
    TextLayoutSettings s = Settings(static_cast<float>(size));
    // Overflow keeps every line in the measured height; truncated lines would make a size that is
    // too large appear to fit.
    s.vertical = VerticalWrapMode::Overflow;
    layout_ = LayoutText(*face, codepoints_, rect, s);
    sizeUsed_ = size;
    // Wrapping alone does not ensure this: lines may be set to overflow, and a single character
    // can be wider than the rectangle.
    const bool fitsWidth = layout_.width <= rect.width + 0.01f;
    if (layout_.height <= rect.height + 0.01f && fitsWidth) break;
  }
  // The search measured without truncation, so the chosen size is laid out once more with it.
  if (vertical_ == VerticalWrapMode::Truncate) {
    layout_ = LayoutText(*face, codepoints_, rect, Settings(static_cast<float>(sizeUsed_)));
  }
}

float Text::preferredWidth() const {
  const FontFace* face = FontFace::Get(style_);
  if (!face) return 0.0f;
  TextLayoutSettings s = Settings(static_cast<float>(fontSize_));
  s.horizontal = HorizontalWrapMode::Overflow;
  return LayoutText(*face, DecodeUtf8(text_), {}, s).width;
}

float Text::preferredHeight() const {
  const FontFace* face = FontFace::Get(style_);
  if (!face) return 0.0f;
  TextLayoutSettings s = Settings(static_cast<float>(fontSize_));
  s.horizontal = HorizontalWrapMode::Overflow;
  return LayoutText(*face, DecodeUtf8(text_), {}, s).height;
}

void Text::Populate(UiMesh& mesh, const Rect& rect) const {
  if (text_.empty()) return;
  const Color color = drawColor();
  if (color.a <= 0.0f) return;
  Relayout(rect);
  if (layout_.glyphs.empty()) return;
  UiRenderer* ui = World::Current().Find<UiRenderer>();
  if (!ui) return;
  // Rasterise at the size the text covers on screen, so it stays crisp at any window size.
  const float pixelsPerUnit = 1.0f / std::max(mesh.unitsPerPixel, 1e-4f);
  // Size 14 at 0.5 units per pixel covers 28 pixels, so the atlas is requested at 28.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(sizeUsed_ * pixelsPerUnit)));
  FontAtlas* atlas = ui->fonts().Atlas(style_, pixelSize);
  if (!atlas) return;
  // Divides by the atlas's own pixel size, so rounding the request does not change the text's size
  // in units: 14 / 28 gives 0.5 units per atlas pixel.
  const float unitsPerAtlasPixel =
      static_cast<float>(sizeUsed_) / static_cast<float>(atlas->pixelSize());
  // At 2 pixels per unit, 3.3 is 6.6 pixels, which rounds to 7 and returns as 3.5.
  const auto snap = [pixelsPerUnit](float v) {
    return std::round(v * pixelsPerUnit) / pixelsPerUnit;
  };
  for (const PlacedGlyph& placed : layout_.glyphs) {
    const AtlasGlyph& g = atlas->Glyph(placed.glyph);
    // A glyph without a texture draws nothing; its advance is already part of the next glyph's
    // position.
    if (!g.texture) continue;
    // Pens snapped to whole screen pixels keep glyph edges sharp.
    const float x = snap(placed.x);
    const float y = snap(placed.y);
    const Rect quad =
        Rect::MinMaxRect(x + g.left * unitsPerAtlasPixel, y + g.bottom * unitsPerAtlasPixel,
                         x + g.right * unitsPerAtlasPixel, y + g.top * unitsPerAtlasPixel);
    // Set for each glyph, as the texture is a property of the glyph and not of the atlas as a
    // whole.
    mesh.SetTexture(g.texture);
    mesh.AddQuad(quad, g.uv, color);
  }
}

}  // namespace engine
