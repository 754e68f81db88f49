#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Texture;

enum class FontStyle { Normal, Bold };

/// One typeface (DejaVu Sans or its bold cut) read once per process from the system fonts.
/// Metrics are in font units; multiply by ScaleForSize to get the units of a text of that size.
class FontFace {
 public:
  /// The loaded face, or nullptr when no font file was found (logged once). Bold falls back to
  /// the regular face.
  static const FontFace* Get(FontStyle style);
  /// Where the face was read from.
  const std::string& path() const { return path_; }

  /// Scale from font units to a text whose em is `size` units.
  float ScaleForSize(float size) const;
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }  // negative
  int lineGap() const { return lineGap_; }
  int GlyphIndex(char32_t codepoint) const;
  int Advance(int glyph) const;
  int Kerning(int glyph, int nextGlyph) const;
  /// Pixel box of the glyph at `scale` (x right, y down from the baseline, as stb gives it).
  void GlyphBox(int glyph, float scale, int& x0, int& y0, int& x1, int& y1) const;
  /// Renders the glyph's coverage into `out` (w × h, top row first).
  void Rasterize(int glyph, float scale, std::uint8_t* out, int w, int h) const;

  ~FontFace();

 private:
  struct Impl;
  FontFace(std::string path, std::vector<std::uint8_t> bytes);
  static std::unique_ptr<FontFace> Load(const char* fileName);

  std::string path_;
  std::vector<std::uint8_t> bytes_;
  std::unique_ptr<Impl> impl_;
  // stb looks these up in the font's tables on every call; texts ask for the same few again
  // and again. Only the main thread lays out text.
  mutable std::unordered_map<char32_t, int> glyphs_;
  mutable std::unordered_map<int, int> advances_;
  mutable std::unordered_map<std::uint32_t, int> kerning_;
  int ascent_ = 0;
  int descent_ = 0;
  int lineGap_ = 0;
};

/// A glyph rasterised at one pixel size, placed in an atlas page.
struct AtlasGlyph {
  const Texture* texture = nullptr;  // nullptr for glyphs without pixels (space)
  Rect uv;
  /// Bitmap box in pixels around the pen on the baseline, y up.
  float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
};

/// The glyphs of one face at one pixel size, rasterised with stb_truetype into one-byte coverage
/// pages (64 to 1024 pixels a side). Up to kFullSetPixels the atlas is made with printable ASCII
/// and its pages are sized to hold it; larger sizes (countdown digits, big numbers) start with
/// the digits alone on pages sized for a few more. Other characters are rasterised when first
/// shown, or ahead of time by Prepare.
class FontAtlas {
 public:
  static constexpr int kFullSetPixels = 48;

  FontAtlas(const FontFace& face, int pixelSize);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  int pixelSize() const { return pixelSize_; }
  const FontFace& face() const { return face_; }
  const AtlasGlyph& Glyph(int glyphIndex);
  /// Rasterises the characters of `text` now, so showing it later adds nothing to a frame.
  void Prepare(std::u32string_view text);
  int pageCount() const { return static_cast<int>(pages_.size()); }
  const Texture& page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }

 private:
  static int PageSizeFor(const FontFace& face, float scale, bool fullSet);
  const AtlasGlyph& Rasterize(int glyphIndex);
  bool Place(int w, int h, int& x, int& y);
  void AddPage();

  const FontFace& face_;
  int pixelSize_;
  float scale_;
  int pageSize_;
  std::vector<std::shared_ptr<Texture>> pages_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::unordered_map<int, AtlasGlyph> glyphs_;
};

/// The atlases of one world, one per face and pixel size, made on first use.
class FontLibrary {
 public:
  /// Pixel sizes are clamped to 4..256. nullptr when the face is missing.
  FontAtlas* Atlas(FontStyle style, int pixelSize);
  int atlasCount() const { return static_cast<int>(atlases_.size()); }

 private:
  std::map<std::pair<int, int>, std::unique_ptr<FontAtlas>> atlases_;
};

}  // namespace engine
