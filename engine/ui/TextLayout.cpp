/*
 * Decodes UTF-8 and places the glyphs of wrapped, aligned lines in a rectangle. LayoutText splits
 * the text at newlines, and WrapParagraph cuts each paragraph into index ranges, using pen
 * positions that Paragraph computes once. Glyphs are placed only after that, because alignment
 * needs the line widths and the total height. Y grows upwards, so each baseline lies below the
 * previous one.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace engine {
namespace {

// Both indices count from the start of the whole text, not of the paragraph.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;  // exclusive, trailing spaces excluded
  float width = 0.0f;
};

// Scales the face's metrics to layout units and remembers the last character looked up, which
// saves repeated lookups. It keeps a reference, so the face must outlive it.
class Measurer {
 public:
  Measurer(const FontFace& face, float scale) : face_(face), scale_(scale) {}
  int Glyph(char32_t c) {
    if (c == cachedChar_) return cachedGlyph_;
    cachedChar_ = c;
    cachedGlyph_ = face_.GlyphIndex(c);
    return cachedGlyph_;
  }
  float Advance(int glyph) const { return static_cast<float>(face_.Advance(glyph)) * scale_; }
  float Kern(int a, int b) const { return static_cast<float>(face_.Kerning(a, b)) * scale_; }

 private:
  const FontFace& face_;
  float scale_;
  // Lies beyond the Unicode range, so the first real character cannot match it by accident.
  char32_t cachedChar_ = 0xFFFFFFFF;
  int cachedGlyph_ = 0;
};

// Only the plain space is trimmed. A run of nothing but spaces shrinks to an empty one at begin.
std::size_t TrimEnd(std::u32string_view text, std::size_t begin, std::size_t end) {
  while (end > begin && text[end - 1] == U' ') --end;
  return end;
}

// Pen positions of one paragraph set on a single line, so the width of any run of it is a
// subtraction (kerning across a line break is ignored).
class Paragraph {
 public:
  Paragraph(std::u32string_view text, std::size_t begin, std::size_t end, Measurer& m)
      : begin_(begin), left_(end - begin), right_(end - begin) {
    float x = 0.0f;
    int prev = -1;
    for (std::size_t i = begin; i < end; ++i) {
      const int g = m.Glyph(text[i]);
      if (prev >= 0) x += m.Kern(prev, g);
      // The left edge is taken after kerning and the right edge after the advance. Advances 10 and
      // 8 with kerning -1 give lefts 0, 9 and rights 10, 17, so the second glyph alone measures 8
      // and both together 17.
      left_[i - begin] = x;
      x += m.Advance(g);
      right_[i - begin] = x;
      prev = g;
    }
  }
  float Width(std::size_t from, std::size_t to) const {
    // An empty run must be answered here, since to - 1 would fall before it.
    return to > from ? right_[to - 1 - begin_] - left_[from - begin_] : 0.0f;
  }

 private:
  std::size_t begin_;
  std::vector<float> left_, right_;
};

// Greedy word wrap of one paragraph [begin, end).
void WrapParagraph(std::u32string_view text, std::size_t begin, std::size_t end, float maxWidth,
                   bool wrap, Measurer& m, std::vector<Line>& lines) {
  const Paragraph p(text, begin, end, m);
  // A width of zero or less cannot guide wrapping, so the paragraph stays on one line.
  if (!wrap || maxWidth <= 0.0f) {
    const std::size_t e = TrimEnd(text, begin, end);
    lines.push_back({begin, e, p.Width(begin, e)});
    return;
  }
  std::size_t lineBegin = begin;
  while (true) {
    // Take words while they fit; a word longer than the line is broken between characters.
    std::size_t lineEnd = lineBegin;
    std::size_t i = lineBegin;
    while (i < end) {
      // Spaces in front of a word belong to it, so they count only if the word joins the line.
      std::size_t wordEnd = i;
      while (wordEnd < end && text[wordEnd] == U' ') ++wordEnd;
      while (wordEnd < end && text[wordEnd] != U' ') ++wordEnd;
      // Measured from the start of the line each time. With characters 10 wide and a limit of 50,
      // "aaa" measures 30 and fits, "aaa bbb" measures 70 and does not, so the line ends after
      // "aaa".
      const float width = p.Width(lineBegin, TrimEnd(text, lineBegin, wordEnd));
      if (width <= maxWidth) {
        lineEnd = wordEnd;
        i = wordEnd;
        continue;
      }
      // If words were already taken, the one that overflows moves to the next line whole.
      // Otherwise at least one character is taken, however narrow the limit, so the loop always
      // advances. At 10 per character and a limit of 25 the cut comes after two.
      if (lineEnd == lineBegin) {
        // The first word alone is too wide: cut it where it stops fitting.
        std::size_t cut = lineBegin + 1;
        while (cut < wordEnd && p.Width(lineBegin, cut + 1) <= maxWidth) ++cut;
        lineEnd = cut;
      }
      break;
    }
    const std::size_t e = TrimEnd(text, lineBegin, lineEnd);
    // An empty paragraph also gets here and adds one empty line, so blank lines take up height.
    lines.push_back({lineBegin, e, p.Width(lineBegin, e)});
    // Spaces at the break are skipped below, so a continued line starts with a visible character,
    // while spaces that open the paragraph are kept.
    lineBegin = lineEnd;
    while (lineBegin < end && text[lineBegin] == U' ') ++lineBegin;
    if (lineBegin >= end) return;
  }
}

}  // namespace

// Malformed input never stops the decoding: it yields U+FFFD and moves on by one byte, so the next
// valid lead byte is picked up again.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Fails when the text ends inside a sequence, which keeps the loop below from reading past the
    // end.
    bool ok = i + static_cast<std::size_t>(extra) < text.size() + (extra == 0 ? 1 : 0);
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xC0) != 0x80) ok = false;
      // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok || cp > 0x10FFFF) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

TextLayoutResult LayoutText(const FontFace& face, std::u32string_view text, const Rect& rect,
                            const TextLayoutSettings& settings) {
  TextLayoutResult result;
  const float scale = face.ScaleForSize(settings.size);
  Measurer m(face, scale);
  std::vector<Line> lines;
  const bool wrap = settings.horizontal == HorizontalWrapMode::Wrap;
  std::size_t start = 0;
  // Runs one step past the last character to flush the final paragraph. Even an empty text
  // therefore gives one line, which the lines.size() - 1 below depends on.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == U'\n') {
      std::size_t end = i;
      // Drops the carriage return of a CR LF line ending.
      if (end > start && text[end - 1] == U'\r') --end;
      WrapParagraph(text, start, end, rect.width, wrap, m, lines);
      start = i + 1;
    }
  }

  const float ascent = static_cast<float>(face.ascent()) * scale;
  const float descent = static_cast<float>(face.descent()) * scale;
  const float lineHeight =
      (ascent - descent + static_cast<float>(face.lineGap()) * scale) * settings.lineSpacing;
  if (settings.vertical == VerticalWrapMode::Truncate) {
    // Keep the lines whose full height fits; at least the first so a text never vanishes.
    std::size_t fit = 1;
    // With ascent 12, descent -4 and a line height of 16, a rectangle 40 high takes two lines (32)
    // but not three (48).
    while (fit < lines.size() &&
           ascent - descent + lineHeight * static_cast<float>(fit) <= rect.height + 0.01f) {
      ++fit;
    }
    if (fit < lines.size()) {
      lines.resize(fit);
      result.truncated = true;
    }
  }
  result.lineCount = static_cast<int>(lines.size());
  // The first line counts ascent minus descent and only later ones the full line height, so line
  // spacing adds nothing to a single line.
  result.height = ascent - descent + lineHeight * static_cast<float>(lines.size() - 1);
  for (const Line& line : lines) result.width = std::max(result.width, line.width);

  // Relies on TextAnchor listing its values row by row, three to a row: 5 is row 1, column 2, the
  // middle right.
  const int anchor = static_cast<int>(settings.alignment);
  const int column = anchor % 3;  // 0 left, 1 centre, 2 right
  const int row = anchor / 3;     // 0 upper, 1 middle, 2 lower
  float top = rect.yMax();
  // Text taller than the rectangle sticks out equally above and below; with lower alignment it
  // sticks out at the top.
  if (row == 1) top = rect.center().y + result.height * 0.5f;
  if (row == 2) top = rect.yMin() + result.height;
  float baseline = top - ascent;
  for (const Line& line : lines) {
    float x = rect.xMin();
    if (column == 1) x = rect.center().x - line.width * 0.5f;
    if (column == 2) x = rect.xMax() - line.width;
    // Kerning restarts on each line, and kerning and advance are applied in the same order as in
    // Paragraph, so the glyphs fill the width that was measured.
    int prev = -1;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const int g = m.Glyph(text[i]);
      if (prev >= 0) x += m.Kern(prev, g);
      result.glyphs.push_back({g, x, baseline});
      x += m.Advance(g);
      prev = g;
    }
    baseline -= lineHeight;
  }
  return result;
}

}  // namespace engine
