/*
 * Covers the path from a captured frame to a PNG on disk: flipping the bottom-up rows, writing,
 * refusing bad input, and serving immediate or deferred requests. A tiny hand-made frame stands in
 * for rendering, except in the last test, which runs a world that renders nothing.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>

#include "engine/platform/Screenshot.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// 2 × 3 pixels, rows from the bottom: the bottom row red, the middle green, the top blue.
FrameCapture SmallFrame() {
  FrameCapture frame;
  frame.width = 2;
  frame.height = 3;
  // The alphas are all below 255, so the PNG test can tell forced opacity from copied alpha.
  const std::uint8_t rows[3][4] = {{255, 0, 0, 10}, {0, 255, 0, 20}, {0, 0, 255, 30}};
  for (const auto& row : rows) {
    for (int x = 0; x < 2; ++x) frame.rgba.insert(frame.rgba.end(), row, row + 4);
  }
  return frame;
}

TEST(Screenshot, FlipsRowsSoThePictureStartsAtTheTop) {
  const std::vector<std::uint8_t> flipped = Screenshot::FlipRows(SmallFrame());
  // 2 * 3 pixels of 4 bytes make 24, with 8 bytes per row; that is why the checks below start at
  // 0, 8 and 16.
  ASSERT_EQ(flipped.size(), 24u);
  EXPECT_EQ(flipped[2], 255) << "first row is the top (blue)";
  EXPECT_EQ(flipped[8 + 1], 255) << "then green";
  EXPECT_EQ(flipped[16 + 0], 255) << "bottom row last (red)";
}

TEST(Screenshot, WritesAnOpaquePngTopDown) {
  const auto path = std::filesystem::temp_directory_path() / "skyramp_shot_test.png";
  std::string error;
  ASSERT_TRUE(Screenshot::WritePng(SmallFrame(), path, error)) << error;
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(pixels[2], 255);          // top-left is blue
  EXPECT_EQ(pixels[3], 255);          // alpha forced opaque
  // Pixel 5 is row 2, column 1 in a picture two pixels wide.
  EXPECT_EQ(pixels[5 * 4 + 0], 255);  // bottom-right is red
  stbi_image_free(pixels);
  std::filesystem::remove(path);
}

TEST(Screenshot, RefusesEmptyOrShortFramesAndUnwritablePaths) {
  std::string error;
  EXPECT_FALSE(Screenshot::WritePng(FrameCapture{}, "/tmp/never.png", error));
  FrameCapture shortFrame = SmallFrame();
  // The size still says 2 by 3, which needs 24 bytes, so writing from these 5 would read past the
  // end.
  shortFrame.rgba.resize(5);
  EXPECT_FALSE(Screenshot::WritePng(shortFrame, "/tmp/never.png", error));
  EXPECT_FALSE(Screenshot::WritePng(SmallFrame(), "/nonexistent-dir/x.png", error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

TEST(Screenshot, NullRendererHasNothingToCaptureAndSaysSoOnce) {
  test::TestWorld w;
  w.Frames(2);
  const auto path = std::filesystem::temp_directory_path() / "skyramp_null_shot.png";
  EXPECT_FALSE(Screenshot::Capture(path));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(w.log().CountContaining("nothing rendered"), 1);

  Screenshot::CaptureAtEndOfFrame(path);
  Screenshot::ProcessPending();
  Screenshot::ProcessPending();  // the request is served once
  // The count includes the line from Capture above, so the two ProcessPending calls add just one.
  EXPECT_EQ(w.log().CountContaining("nothing rendered"), 2);
}

}  // namespace
}  // namespace engine
