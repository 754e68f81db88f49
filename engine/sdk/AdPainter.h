#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class DrawList2D;
class FontLibrary;

/// Flat rectangles and one-line texts for the simulated ads, in screen pixels (origin
/// bottom-left). Text is skipped when no font is available.
class AdPainter {
 public:
  AdPainter(DrawList2D& list, FontLibrary* fonts, int screenWidth, int screenHeight)
      : list_(list), fonts_(fonts), width_(screenWidth), height_(screenHeight) {}

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

  void FillRect(const Rect& rect, const Color& color);
  /// One line of bold text centred on `center`, `pixelSize` pixels high.
  void Text(std::string_view text, Vector2 center, int pixelSize, const Color& color);

 private:
  DrawList2D& list_;
  FontLibrary* fonts_;
  int width_;
  int height_;
};

}  // namespace engine
