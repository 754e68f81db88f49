/*
 * Finds a typeface in the system's font directories, answers metric questions about it through
 * stb_truetype, and packs its rasterised glyphs into texture pages. FontLibrary::Atlas asks
 * FontFace::Get for the face and keeps one FontAtlas per face and clamped pixel size. An atlas
 * returns known glyphs from its map; a new one is measured by the face, given a cell on the last
 * page and copied in. Atlases refer to their face and glyphs point at their page, so a face must
 * outlive its atlases and an atlas the glyphs taken from it.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

#include <stb_truetype.h>

namespace engine {

// stb keeps a pointer into the font's bytes here, so bytes_ must live as long as this and never
// reallocate once Load has initialised it.
struct FontFace::Impl {
  stbtt_fontinfo info{};
};

namespace {

// Standard places a Debian or other Linux system keeps DejaVu; no fontconfig needed.
std::vector<std::filesystem::path> FontDirectories() {
  std::vector<std::filesystem::path> dirs;
  // Comes first because Load takes the first usable file; an empty variable counts as unset.
  if (const char* env = std::getenv("SKYRAMP_FONT_DIR"); env && *env) dirs.emplace_back(env);
  dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
  dirs.emplace_back("/usr/share/fonts/dejavu");
  dirs.emplace_back("/usr/share/fonts/TTF");
  dirs.emplace_back("/usr/share/fonts/truetype");
  dirs.emplace_back("/usr/local/share/fonts");
  if (const char* home = std::getenv("HOME"); home && *home) {
    dirs.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
  }
  return dirs;
}

}  // namespace

FontFace::FontFace(std::string path, std::vector<std::uint8_t> bytes)
    : path_(std::move(path)), bytes_(std::move(bytes)), impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const char* fileName) {
  for (const auto& dir : FontDirectories()) {
    const auto path = dir / fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::filesystem::file_size(path, ec)));
    if (ec || bytes.empty() ||
        !in.read(reinterpret_cast<char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()))) {
      continue;
    }
    // The constructor is private, so make_unique can't call it.
    std::unique_ptr<FontFace> face(new FontFace(path.string(), std::move(bytes)));
    const int offset = stbtt_GetFontOffsetForIndex(face->bytes_.data(), 0);
    // Runs only after the bytes have moved into the face, since info will point at them. A file
    // stb rejects doesn't end the search: a later directory may hold a good one.
    if (offset < 0 || !stbtt_InitFont(&face->impl_->info, face->bytes_.data(), offset)) {
      Debug::LogError("UI font unreadable: " + path.string());
      continue;
    }
    stbtt_GetFontVMetrics(&face->impl_->info, &face->ascent_, &face->descent_, &face->lineGap_);
    return face;
  }
  return nullptr;
}

const FontFace* FontFace::Get(FontStyle style) {
  // The static keeps a failed load too, so a missing font is searched for and logged once, not on
  // every call.
  static const std::unique_ptr<FontFace> regular = [] {
    auto face = Load("DejaVuSans.ttf");
    if (!face) Debug::LogError("UI font DejaVuSans.ttf not found; texts are not drawn");
    return face;
  }();
  static const std::unique_ptr<FontFace> bold = Load("DejaVuSans-Bold.ttf");
  if (style == FontStyle::Bold && bold) return bold.get();
  return regular.get();
}

// Size divided by the font's units per em: with 2048 units, a size of 32 gives 1/64.
float FontFace::ScaleForSize(float size) const {
  return stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

int FontFace::GlyphIndex(char32_t codepoint) const {
  // One lookup both finds and reserves the entry. A character the font lacks gets stb's glyph 0,
  // which is remembered like any other.
  const auto [it, inserted] = glyphs_.try_emplace(codepoint, 0);
  if (inserted) it->second = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
  return it->second;
}

int FontFace::Advance(int glyph) const {
  const auto [it, inserted] = advances_.try_emplace(glyph, 0);
  if (inserted) {
    int bearing = 0;
    // Writes the advance straight into the map entry; the bearing is dropped.
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &it->second, &bearing);
  }
  return it->second;
}

int FontFace::Kerning(int glyph, int nextGlyph) const {
  // The left glyph fills the upper 16 bits and the next one the lower, so A-V and V-A stay
  // separate pairs. Glyphs 36 and 57 give 36 * 65536 + 57 = 2359353.
  const std::uint32_t key =
      (static_cast<std::uint32_t>(glyph) << 16) ^ static_cast<std::uint32_t>(nextGlyph & 0xFFFF);
  const auto [it, inserted] = kerning_.try_emplace(key, 0);
  if (inserted) it->second = stbtt_GetGlyphKernAdvance(&impl_->info, glyph, nextGlyph);
  return it->second;
}

void FontFace::GlyphBox(int glyph, float scale, int& x0, int& y0, int& x1, int& y1) const {
  stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
}

void FontFace::Rasterize(int glyph, float scale, std::uint8_t* out, int w, int h) const {
  // The second w is the stride: rows are packed without gaps, so `out` needs w * h bytes.
  stbtt_MakeGlyphBitmap(&impl_->info, out, w, h, w, scale, scale, glyph);
}

namespace {

constexpr char32_t kFirstPrintable = 32;
constexpr char32_t kLastPrintable = 126;
constexpr std::u32string_view kDigits = U"0123456789";
// A large size holds its digits and about this many other glyphs on its first page.
constexpr int kLargeSizeExtraGlyphs = 8;

}  // namespace

// The page size is computed from scale_, so scale_ must stay declared before pageSize_. A size of
// 48 still gets the full set, 49 the digits only.
FontAtlas::FontAtlas(const FontFace& face, int pixelSize)
    : face_(face),
      pixelSize_(pixelSize),
      scale_(face.ScaleForSize(static_cast<float>(pixelSize))),
      pageSize_(PageSizeFor(face, scale_, pixelSize <= kFullSetPixels)) {
  if (pixelSize_ > kFullSetPixels) {
    Prepare(kDigits);
    return;
  }
  for (char32_t c = kFirstPrintable; c <= kLastPrintable; ++c) Glyph(face_.GlyphIndex(c));
}

void FontAtlas::Prepare(std::u32string_view text) {
  for (const char32_t c : text) Glyph(face_.GlyphIndex(c));
}

int FontAtlas::PageSizeFor(const FontFace& face, float scale, bool fullSet) {
  // Big enough for what the atlas starts with (and, for a large size, a few glyphs more) with
  // the shelves' waste, so most sizes need one page; a larger page would only hold empty texels.
  double area = 0.0;
  for (char32_t c = kFirstPrintable; c <= kLastPrintable; ++c) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    face.GlyphBox(face.GlyphIndex(c), scale, x0, y0, x1, y1);
    // The 2 is the one-texel pad on both sides that Rasterize adds to each cell.
    area += static_cast<double>(x1 - x0 + 2) * static_cast<double>(y1 - y0 + 2);
  }
  if (!fullSet) {
    const double meanGlyph = area / static_cast<double>(kLastPrintable - kFirstPrintable + 1);
    area = meanGlyph * static_cast<double>(kDigits.size() + kLargeSizeExtraGlyphs);
  }
  // Doubles the side until the area plus 40% for waste fits: 20000 texels need 28000, so 64 and
  // 128 (16384) are too small and 256 is taken. Whatever doesn't fit at 1024 goes to further
  // pages.
  int side = 64;
  while (side < 1024 && static_cast<double>(side) * side < area * 1.4) side *= 2;
  return side;
}

FontAtlas::~FontAtlas() = default;

// The reference stays good while the atlas lives: nothing is erased, and an unordered_map doesn't
// move its elements when it grows.
const AtlasGlyph& FontAtlas::Glyph(int glyphIndex) {
  if (auto it = glyphs_.find(glyphIndex); it != glyphs_.end()) return it->second;
  return Rasterize(glyphIndex);
}

void FontAtlas::AddPage() {
  auto page = Texture::CreateShared(pageSize_, pageSize_, TextureFormat::Coverage);
  page->SetFilterMode(FilterMode::Bilinear);
  page->SetWrapMode(TextureWrapMode::Clamp);
  page->SetMipmaps(false);  // glyphs are drawn at the size they were rasterised at
  pages_.push_back(std::move(page));
}

// Fills the last page in shelves, left to right and upwards; w and h include the pad. Fails only
// for a cell larger than a whole page, so a fresh page is sure to hold the rest.
bool FontAtlas::Place(int w, int h, int& x, int& y) {
  if (w > pageSize_ || h > pageSize_) return false;
  if (pages_.empty()) AddPage();
  // With a 64 page and shelfX_ at 50, a cell 20 wide would end at 70, so a new shelf starts above
  // the tallest cell of this one.
  if (shelfX_ + w > pageSize_) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  // Must follow the shelf change, which may have raised shelfY_. The room left on the old page
  // isn't used again.
  if (shelfY_ + h > pageSize_) {
    AddPage();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

const AtlasGlyph& FontAtlas::Rasterize(int glyphIndex) {
  AtlasGlyph glyph;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  face_.GlyphBox(glyphIndex, scale_, x0, y0, x1, y1);
  const int w = x1 - x0;
  const int h = y1 - y0;
  constexpr int kPad = 1;  // keeps bilinear sampling from bleeding into neighbours
  int px = 0, py = 0;
  // A glyph without pixels, or one that can't be placed, skips this and keeps a null texture.
  if (w > 0 && h > 0 && Place(w + 2 * kPad, h + 2 * kPad, px, py)) {
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w * h));
    face_.Rasterize(glyphIndex, scale_, coverage.data(), w, h);
    // Place has just put the cell on the last page.
    Texture& page = *pages_.back();
    // Coverage reads as white with that alpha, so the vertex colour tints it. Texture row 0 is
    // the bottom, stb's row 0 the top.
    const std::span<const std::uint8_t> rows(coverage);
    for (int row = 0; row < h; ++row) {
      // Flips the rows: with h = 10, row 0 lands 9 texels above the cell's padded bottom and row 9
      // on it.
      page.SetRow(px + kPad, py + kPad + (h - 1 - row),
                  rows.subspan(static_cast<std::size_t>(row * w), static_cast<std::size_t>(w)));
    }
    page.Apply();
    const float size = static_cast<float>(pageSize_);
    glyph.texture = &page;
    glyph.uv = Rect{static_cast<float>(px + kPad) / size, static_cast<float>(py + kPad) / size,
                    static_cast<float>(w) / size, static_cast<float>(h) / size};
    glyph.left = static_cast<float>(x0);
    glyph.right = static_cast<float>(x1);
    // stb's y runs down, ours up: y0 = -12 and y1 = 3 become top 12 and bottom -3.
    glyph.top = static_cast<float>(-y0);
    glyph.bottom = static_cast<float>(-y1);
  }
  // Empty glyphs are stored as well, so they aren't measured again.
  return glyphs_.emplace(glyphIndex, glyph).first->second;
}

FontAtlas* FontLibrary::Atlas(FontStyle style, int pixelSize) {
  const FontFace* face = FontFace::Get(style);
  if (!face) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 256);
  // The bold face may be missing, so key by the face actually used.
  const int faceKey = face == FontFace::Get(FontStyle::Normal) ? 0 : 1;
  // A new key yields a null pointer, filled below. The atlas sits behind a unique_ptr, so the
  // pointer handed out survives later insertions.
  auto& slot = atlases_[{faceKey, pixelSize}];
  if (!slot) slot = std::make_unique<FontAtlas>(*face, pixelSize);
  return slot.get();
}

}  // namespace engine
