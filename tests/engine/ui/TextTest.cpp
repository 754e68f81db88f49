/*
 * Exercises UI text from string to drawn glyphs: alignment, wrapping, best fit, UTF-8 decoding and
 * the atlases that hold rasterised glyphs. Layout tests change one shared label, lay it out into a
 * mesh with Build() and measure the result with Extent(). Tests about drawing go through
 * OverlayVertices() instead, because that path runs the renderer whose font library owns the
 * atlases. The atlas and decoder tests need no world and use their classes directly. Texture page
 * versions serve as the sign that glyphs were rasterised: an unchanged version means no new
 * pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiMesh.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// The bounds start inverted so that the first vertex replaces all four. An empty mesh leaves them
// that way (xMin 1e9, xMax -1e9), so measure a mesh that has vertices.
struct Span {
  float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
};

Span Extent(const UiMesh& mesh) {
  Span s;
  for (const UiVertex& v : mesh.vertices()) {
    s.xMin = std::min(s.xMin, v.position.x);
    s.xMax = std::max(s.xMax, v.position.x);
    s.yMin = std::min(s.yMin, v.position.y);
    s.yMax = std::max(s.yMax, v.position.y);
  }
  return s;
}

class TextTest : public UiTest {
 protected:
  TextTest() : label(UiFactory::CreateText(canvas(), "Coins", "1250", 40)) {
    label.gameObject().GetComponent<RectTransform>()->SetSizeDelta({400, 100});
  }
  // Lays the label out directly, without the renderer, so positions are relative to the label's
  // own rectangle and the screen size plays no part.
  UiMesh Build() {
    UiMesh mesh;
    label.Populate(mesh, label.gameObject().GetComponent<RectTransform>()->rect());
    return mesh;
  }
  Text& label;
};

TEST_F(TextTest, TheSystemFontIsFound) {
  const FontFace* face = FontFace::Get(FontStyle::Normal);
  ASSERT_NE(face, nullptr) << "DejaVu Sans must be installed (fonts-dejavu-core)";
  EXPECT_NE(face->path().find("DejaVuSans.ttf"), std::string::npos);
  const FontFace* bold = FontFace::Get(FontStyle::Bold);
  ASSERT_NE(bold, nullptr);
  EXPECT_NE(bold->path().find("DejaVuSans-Bold.ttf"), std::string::npos);
}

TEST_F(TextTest, TextIsReadBackAndDrawsOneQuadPerVisibleGlyph) {
  EXPECT_EQ(label.text(), "1250");
  // A quad is two triangles with no shared vertices, so four digits give 4 * 6 = 24 vertices.
  EXPECT_EQ(Build().vertices().size(), 4u * 6u);
  label.SetText("1 2");  // the space has no pixels
  EXPECT_EQ(label.text(), "1 2");
  EXPECT_EQ(Build().vertices().size(), 2u * 6u);
  label.SetText("");
  EXPECT_TRUE(Build().empty());
}

TEST_F(TextTest, SettingTextThroughAHandleSkipsALabelThatIsGone) {
  const Handle<Text> handle(label);
  SetText(handle, "90");
  EXPECT_EQ(label.text(), "90");
  // The frame after Destroy lets the destruction finish before the handle is used again. From here
  // on the fixture's label reference must not be touched; the handle is what can still be asked.
  Object::Destroy(label.gameObject());
  w.Frames(1);
  SetText(handle, "100");  // the label is gone: nothing to write to
  SetText(Handle<Text>{}, "100");
  EXPECT_FALSE(handle);
}

TEST_F(TextTest, AlignmentPlacesTheLineInTheRectangle) {
  // The rectangle is x -200..200, y -50..50.
  label.SetAlignment(TextAnchor::UpperLeft);
  Span s = Extent(Build());
  // The tolerances leave room for the gap between a glyph's shape and the edge of its line. Y
  // grows upwards, so the top of the rectangle is +50 and upper text has a large yMax.
  EXPECT_NEAR(s.xMin, -200.0f, 6.0f);
  EXPECT_GT(s.yMax, 20.0f);
  EXPECT_LE(s.yMax, 50.5f);

  label.SetAlignment(TextAnchor::MiddleCenter);
  s = Extent(Build());
  EXPECT_NEAR((s.xMin + s.xMax) * 0.5f, 0.0f, 3.0f);
  EXPECT_NEAR((s.yMin + s.yMax) * 0.5f, 0.0f, 8.0f);

  label.SetAlignment(TextAnchor::LowerRight);
  s = Extent(Build());
  EXPECT_NEAR(s.xMax, 200.0f, 6.0f);
  EXPECT_LT(s.yMin, -35.0f);
}

TEST_F(TextTest, BoldIsWiderAndLongLinesWrap) {
  // Measured before SetBold, since preferredWidth() follows the style in force when it is called.
  const float regular = label.preferredWidth();
  label.SetBold(true);
  EXPECT_GT(label.preferredWidth(), regular);

  label.SetText("a few words that cannot fit on a single line of this label");
  label.SetAlignment(TextAnchor::UpperLeft);
  // With the label's initial overflow settings, a long line breaks at the width of 400 and the
  // extra lines continue below y = -50.
  const Span wrapped = Extent(Build());
  EXPECT_LE(wrapped.xMax, 200.5f);
  EXPECT_LT(wrapped.yMin, -50.0f) << "wrapped lines run below an overflowing rectangle";

  label.SetVerticalOverflow(VerticalWrapMode::Truncate);
  EXPECT_GE(Extent(Build()).yMin, -51.0f);
  // Without wrapping, the sentence stays on one line that starts near x = -200 and runs well past
  // the right edge at 200.
  label.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_GT(Extent(Build()).xMax, 300.0f);
}

TEST_F(TextTest, BestFitShrinksToTheRectangle) {
  label.SetText("WWWWWWWWWWWWWWWWWWWWWWWW");
  // Horizontal overflow rules out wrapping, so a smaller font is the way left to fit the width.
  // The range reaches up to 60, above the label's own 40, so a size below 40 comes from the fit
  // and not from the upper limit.
  label.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  label.SetResizeTextForBestFit(true);
  label.SetBestFitRange(8, 60);
  const Span s = Extent(Build());
  EXPECT_LT(label.fontSizeUsed(), 40);
  EXPECT_GE(label.fontSizeUsed(), 8);
  EXPECT_LE(s.xMax - s.xMin, 400.5f);
}

TEST_F(TextTest, DisabledTextDrawsNothing) {
  label.SetText("Go");
  const int shown = OverlayVertices();
  EXPECT_GT(shown, 0);
  label.SetEnabled(false);
  EXPECT_EQ(OverlayVertices(), 0);
  label.SetEnabled(true);
  EXPECT_EQ(OverlayVertices(), shown);
}

// A panel shown later in the level must not stall its first frame rasterising glyphs.
TEST_F(TextTest, HiddenTextsGetTheirGlyphPagesWithTheFirstDrawnFrame) {
  GameObject& panel = GameObject::Create("Panel");
  panel.transform().SetParent(&canvas(), false);
  const Text& later = UiFactory::CreateText(panel.transform(), "Later", "WIN", 72);
  panel.SetActive(false);
  FontLibrary& fonts = World::Current().Get<UiRenderer>().fonts();
  EXPECT_EQ(fonts.atlasCount(), 0) << "nothing is rasterised before a frame is drawn";
  OverlayVertices();
  // One atlas serves the 40 px label and one the 72 px text, although the panel holding the latter
  // is inactive.
  EXPECT_EQ(fonts.atlasCount(), 2);
  // 72 px is a large size, made with its digits only: the hidden text's own letters came too.
  const FontAtlas& large = *fonts.Atlas(later.fontStyle(), 72);
  // Taken after the first draw and before the panel is shown, so any glyph added by showing it
  // would change the number.
  const std::uint64_t version = large.page(0).version();
  panel.SetActive(true);
  OverlayVertices();
  EXPECT_EQ(fonts.atlasCount(), 2);
  EXPECT_EQ(large.page(0).version(), version) << "showing the panel rasterised glyphs";
}

// Atlases are filled in advance up to a size limit, and beyond it start with digits alone to save
// texture memory. Each step reads the page version before asking for glyphs: a glyph already
// present leaves it unchanged, while Prepare() with new letters raises it.
TEST(FontAtlasTest, SmallSizesHoldPrintableAsciiAndLargeOnesStartWithTheDigits) {
  const FontFace* face = FontFace::Get(FontStyle::Bold);
  ASSERT_NE(face, nullptr);
  const auto glyph = [face](char32_t c) { return face->GlyphIndex(c); };
  FontAtlas small(*face, FontAtlas::kFullSetPixels);
  const std::uint64_t smallVersion = small.page(0).version();
  for (const char32_t c : std::u32string_view(U"Az~ 09")) small.Glyph(glyph(c));
  EXPECT_EQ(small.page(0).version(), smallVersion) << "printable ASCII is made with the atlas";

  // The countdown's size: a page of 512 or less instead of two of 1024.
  FontAtlas large(*face, 160);
  EXPECT_EQ(large.pageCount(), 1);
  EXPECT_LE(large.page(0).width(), 512);
  const std::uint64_t digits = large.page(0).version();
  large.Glyph(glyph(U'7'));
  EXPECT_EQ(large.page(0).version(), digits);
  large.Prepare(U"GO!");
  const std::uint64_t prepared = large.page(0).version();
  EXPECT_GT(prepared, digits);
  large.Glyph(glyph(U'G'));
  EXPECT_EQ(large.page(0).version(), prepared);
  // Anything else still comes on first use, on a new page once the first is full.
  const AtlasGlyph& w = large.Glyph(glyph(U'W'));
  EXPECT_NE(w.texture, nullptr);
  EXPECT_GT(w.uv.width, 0.0f);
}

// The atlas size follows the canvas scale: 40 units give 40 px at first and 40 * 1.5 = 60 px after
// the resolution change. The earlier atlas still counts, and drawing again at the same size adds
// none.
TEST_F(TextTest, GlyphsAreRasterisedAtTheScreenSize) {
  label.SetText("7");
  OverlayVertices();
  Screen::SetResolution(1920, 1080);
  OverlayVertices();
  // 40 units at scale 1 and at 1.5: two pixel sizes, each atlas made once.
  EXPECT_EQ(World::Current().Get<UiRenderer>().fonts().atlasCount(), 2);
  OverlayVertices();
  EXPECT_EQ(World::Current().Get<UiRenderer>().fonts().atlasCount(), 2);
}

TEST(TextLayoutTest, Utf8DecodingReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9z"), (std::u32string{U'a', U'\u00E9', U'z'}));
  // E2 announces a three-byte sequence but one continuation byte follows. Each of the two bytes
  // gets its own replacement character, rather than one for the broken sequence.
  EXPECT_EQ(DecodeUtf8("\xE2\x82"), (std::u32string{0xFFFD, 0xFFFD}));
  // The literal is split because a hex escape takes in every hex digit after it, and b is one.
  // Decoding resumes right after the bad byte, so the b survives.
  EXPECT_EQ(DecodeUtf8("\xFF"
                       "b"),
            (std::u32string{0xFFFD, U'b'}));
}

}  // namespace
}  // namespace engine::test
