/*
 * Checks Image without a canvas: clamping of the fill amount, the triangles made for each fill
 * method, sprite texture coordinates and hit testing. The fill fixture calls Populate directly on
 * a fixed 200 by 100 rectangle and mostly judges the result by the bounds of its opaque vertices.
 * Each test sets image properties, builds a new mesh and compares those bounds with the share of
 * the rectangle that should be covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMesh.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

struct FillCase {
  float requested;
  float expected;
};

// Names the case in test output; it must stay in the same namespace as FillCase to be found.
void PrintTo(const FillCase& c, std::ostream* os) {
  *os << "requested" << c.requested;
}

class FillAmountClampTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillAmountClampTest, ClampsToZeroOne) {
  TestWorld w;
  GameObject& object = GameObject::Create("Bar");
  Image& image = object.AddComponent<Image>();
  image.SetFillAmount(GetParam().requested);
  EXPECT_FLOAT_EQ(image.fillAmount(), GetParam().expected);
}

// Infinities go to the nearer end. NaN needs its own handling, because each ordered comparison
// with it is false and a plain clamp would let it through; here it counts as empty.
INSTANTIATE_TEST_SUITE_P(Table, FillAmountClampTest,
                         ::testing::Values(FillCase{-0.5f, 0.0f}, FillCase{0.0f, 0.0f},
                                           FillCase{0.25f, 0.25f}, FillCase{1.0f, 1.0f},
                                           FillCase{1.7f, 1.0f},
                                           FillCase{std::numeric_limits<float>::infinity(), 1.0f},
                                           FillCase{-std::numeric_limits<float>::infinity(), 0.0f},
                                           FillCase{std::nanf(""), 0.0f}));

// Starts inside out, so the first vertex sets all four bounds. A mesh with no opaque vertex leaves
// them that way and fails the checks.
struct Extent {
  float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
};

// Bounds of the opaque part of a graphic's triangles (the soft one-pixel fringe excluded).
Extent OpaqueExtent(const UiMesh& mesh) {
  Extent e;
  for (const UiVertex& v : mesh.vertices()) {
    if (v.color.a < 0.99f) continue;
    e.xMin = std::min(e.xMin, v.position.x);
    e.xMax = std::max(e.xMax, v.position.x);
    e.yMin = std::min(e.yMin, v.position.y);
    e.yMax = std::max(e.yMax, v.position.y);
  }
  return e;
}

class ImageFillTest : public ::testing::Test {
 protected:
  ImageFillTest() : image(GameObject::Create("Bar").AddComponent<Image>()) {
    image.SetType(Image::Type::Filled);
    // Square corners let the opaque bounds reach the rectangle's true edges.
    image.SetCornerRadius(0.0f);
  }
  UiMesh Build() {
    UiMesh mesh;
    image.Populate(mesh, rect);
    return mesh;
  }
  // Declared before the image, because the world must exist when the constructor creates the
  // object in it.
  TestWorld w;
  Image& image;
  const Rect rect{0.0f, 0.0f, 200.0f, 100.0f};
};

TEST_F(ImageFillTest, HorizontalAndVerticalFillsCutAtTheAmount) {
  image.SetFillAmount(0.25f);
  Extent e = OpaqueExtent(Build());
  // 0.25 * 200 = 50. The tolerance of one unit leaves room for the soft edge that OpaqueExtent
  // skips.
  EXPECT_NEAR(e.xMax, 50.0f, 1.0f);
  EXPECT_NEAR(e.xMin, 0.0f, 1.0f);

  image.SetFillOrigin(Image::Origin::Right);
  e = OpaqueExtent(Build());
  // The same quarter measured from the right: 200 - 50 = 150.
  EXPECT_NEAR(e.xMin, 150.0f, 1.0f);
  EXPECT_NEAR(e.xMax, 200.0f, 1.0f);

  image.SetFillMethod(Image::FillMethod::Vertical);
  image.SetFillAmount(0.5f);
  e = OpaqueExtent(Build());
  // Half of the height of 100, filled from the bottom, while the width is no longer cut.
  EXPECT_NEAR(e.yMax, 50.0f, 1.0f);
  EXPECT_NEAR(e.xMax, 200.0f, 1.0f);
}

TEST_F(ImageFillTest, EmptyFillDrawsNothingAndFullFillDrawsAll) {
  image.SetFillAmount(0.0f);
  // Nothing at all is emitted, not even a soft edge.
  EXPECT_TRUE(Build().empty());
  image.SetFillAmount(1.0f);
  const Extent e = OpaqueExtent(Build());
  EXPECT_NEAR(e.xMax - e.xMin, 200.0f, 1.0f);
  EXPECT_NEAR(e.yMax - e.yMin, 100.0f, 1.0f);
}

TEST_F(ImageFillTest, RadialFillCoversTheSweptQuarterFromTheBottom) {
  image.SetFillMethod(Image::FillMethod::Radial360);
  // The sweep turns around the centre (100, 50), so a quarter spans 100 by 50.
  image.SetFillAmount(0.25f);  // clockwise from the bottom: the lower-left quarter
  const Extent e = OpaqueExtent(Build());
  EXPECT_NEAR(e.xMin, 0.0f, 1.0f);
  EXPECT_NEAR(e.xMax, 100.0f, 1.0f);
  EXPECT_NEAR(e.yMin, 0.0f, 1.0f);
  EXPECT_NEAR(e.yMax, 50.0f, 1.0f);

  image.SetFillClockwise(false);  // counter-clockwise: the lower-right quarter
  const Extent ccw = OpaqueExtent(Build());
  EXPECT_NEAR(ccw.xMin, 100.0f, 1.0f);
  EXPECT_NEAR(ccw.xMax, 200.0f, 1.0f);
}

TEST_F(ImageFillTest, SpriteImagesUseTheSpriteTextureAndUv) {
  auto texture = Texture::CreateShared(64, 32);
  image.SetSprite(Sprite::Create(texture, {32, 0, 32, 32}, {0.5f, 0.5f}));
  // The fixture set the Filled type; Simple shows the whole sprite.
  image.SetType(Image::Type::Simple);
  const UiMesh mesh = Build();
  ASSERT_EQ(mesh.runs().size(), 1u);
  EXPECT_EQ(mesh.runs()[0].texture, texture.get());
  float uMin = 1.0f;
  for (const UiVertex& v : mesh.vertices()) uMin = std::min(uMin, v.uv.x);
  // The sprite starts at pixel 32 of a texture 64 wide, so its left edge is at u = 0.5.
  EXPECT_FLOAT_EQ(uMin, 0.5f);

  image.SetPreserveAspect(true);  // a square sprite in a 200 × 100 rect
  const Extent e = OpaqueExtent(Build());
  // The height of 100 limits a square sprite to 100 by 100, centred in the width: x runs from 50
  // to 150.
  EXPECT_NEAR(e.xMax - e.xMin, 100.0f, 0.01f);
  EXPECT_NEAR(e.xMin, 50.0f, 0.01f);
}

TEST_F(ImageFillTest, TransparentColourDrawsNothingButStillTakesHits) {
  image.SetColor(Color::clear());
  EXPECT_TRUE(Build().empty());
  EXPECT_TRUE(image.raycastTarget());
  // Hits are tested against the rectangle and not the drawn triangles, so an invisible image can
  // serve as a touch area.
  EXPECT_TRUE(image.HitTest({10, 10}, rect));
}

}  // namespace
}  // namespace engine::test
