#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// A label in DejaVu Sans (regular or bold) laid out in its rectangle: size, colour, nine-way
/// alignment, wrapping, optional best fit. Glyphs come from an atlas made once per pixel size.
/// Defaults: size 14, upper left, wrap horizontally, let lines overflow vertically.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);

  int fontSize() const { return fontSize_; }
  /// Clamped to 1..300.
  void SetFontSize(int size);
  FontStyle fontStyle() const { return style_; }
  void SetFontStyle(FontStyle style);
  bool bold() const { return style_ == FontStyle::Bold; }
  void SetBold(bool bold) { SetFontStyle(bold ? FontStyle::Bold : FontStyle::Normal); }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return vertical_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);

  /// Best fit: the largest size in min..max whose lines fit the rectangle.
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool bestFit);
  void SetBestFitRange(int minSize, int maxSize);
  /// The size the last layout used (fontSize unless best fit chose another).
  int fontSizeUsed() const { return sizeUsed_; }

  /// Width and height the text needs on one line per paragraph, in local units.
  float preferredWidth() const;
  float preferredHeight() const;

  void Populate(UiMesh& mesh, const Rect& rect) const override;

 private:
  TextLayoutSettings Settings(float size) const;
  void Relayout(const Rect& rect) const;
  void Invalidate() {
    dirty_ = true;
    SetVerticesDirty();
  }

  std::string text_;
  int fontSize_ = 14;
  FontStyle style_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical_ = VerticalWrapMode::Overflow;
  float lineSpacing_ = 1.0f;
  bool bestFit_ = false;
  int bestMin_ = 10;
  int bestMax_ = 40;

  // Layout cache, rebuilt when the text, its settings or its rectangle change.
  mutable bool dirty_ = true;
  mutable Rect layoutRect_;
  mutable std::u32string codepoints_;
  mutable TextLayoutResult layout_;
  mutable int sizeUsed_ = 14;
};

/// Sets the text of the label a handle names; an unset handle or a destroyed label is skipped.
inline void SetText(const Handle<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace engine
