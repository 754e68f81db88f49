#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class FontFace;

/// Where a text sits in its rectangle, nine ways.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
/// Truncate drops the lines that do not fit the rectangle's height.
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
  float size = 14.0f;  // em size in local units
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical = VerticalWrapMode::Overflow;
  float lineSpacing = 1.0f;
};

/// A glyph placed with its pen on the baseline, in local units.
struct PlacedGlyph {
  int glyph = 0;
  float x = 0.0f;
  float y = 0.0f;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  float width = 0.0f;   // widest line
  float height = 0.0f;  // from the first line's ascent to the last line's descent
  int lineCount = 0;
  bool truncated = false;  // lines were dropped by VerticalWrapMode::Truncate
};

/// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// Breaks `text` into lines (at '\n', and at spaces when wrapping to rect's width) and places
/// the glyphs in `rect` by the alignment.
TextLayoutResult LayoutText(const FontFace& face, std::u32string_view text, const Rect& rect,
                            const TextLayoutSettings& settings);

}  // namespace engine
