/*
 * Turns flat rectangles and single lines of text into coloured quads, appended in call order to
 * the draw list the painter was given.
 */
#include "engine/sdk/AdPainter.h"

#include <cmath>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {

void AdPainter::FillRect(const Rect& rect, const Color& color) {
  list_.AddQuad(nullptr, rect, Rect{0.0f, 0.0f, 1.0f, 1.0f}, color);
}

void AdPainter::Text(std::string_view text, Vector2 center, int pixelSize, const Color& color) {
  if (!fonts_ || text.empty()) return;
  FontAtlas* atlas = fonts_->Atlas(FontStyle::Bold, pixelSize);
  if (!atlas) return;
  TextLayoutSettings settings;
  // The layout uses the size the atlas reports, not the requested one, so spacing matches the
  // glyph images.
  settings.size = static_cast<float>(atlas->pixelSize());
  settings.alignment = TextAnchor::MiddleCenter;
  settings.horizontal = HorizontalWrapMode::Overflow;
  // A box far wider than any line: only its centre matters for a centred, unwrapped line.
  const float size = settings.size;
  // With center.x = 640 the box runs from -3456 to 4736, whose middle is 640 again.
  const Rect box{center.x - 4096.0f, center.y - size, 8192.0f, 2.0f * size};
  const TextLayoutResult layout = LayoutText(atlas->face(), DecodeUtf8(text), box, settings);
  for (const PlacedGlyph& placed : layout.glyphs) {
    const AtlasGlyph& g = atlas->Glyph(placed.glyph);
    // Positions come from the finished layout, so skipping a glyph without an image shifts no
    // other glyph.
    if (!g.texture) continue;
    const float x = std::round(placed.x);
    const float y = std::round(placed.y);
    list_.AddQuad(g.texture, Rect::MinMaxRect(x + g.left, y + g.bottom, x + g.right, y + g.top),
                  g.uv, color);
  }
}

}  // namespace engine
