/*
 * Checks when speed streaks are drawn and what shape they take, by counting the overlay triangles
 * they add to a recorded frame. The component sits on the camera object; its strength, the quality
 * level and a second camera on top decide whether anything appears. The shape test adds its own
 * post-render hook after the component exists, so that it can read the finished list.
 */
#include "engine/render/SpeedLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

struct LinesCase {
  const char* name;
  int quality;
  float strength;
  bool coveredByAnotherCamera;
  bool drawn;
};

class SpeedLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(SpeedLinesTest, DrawnOnTheTopPictureAtMediumQualityAndAboveWhenFast) {
  const LinesCase& c = GetParam();
  test::RecordingWorld w;
  Camera& lens = test::MakeCamera();
  SpeedLines& lines = lens.gameObject().AddComponent<SpeedLines>();
  // The greater depth puts this camera's picture above the lens, and the other tag leaves the lens
  // as the only main camera.
  if (c.coveredByAnotherCamera) test::MakeCamera({0, 0, 0}, "Untagged").SetDepth(2.0f);
  QualitySettings::SetQualityLevel(c.quality);
  lines.strength = c.strength;
  w.Frames(2);
  EXPECT_EQ(test::Null().lastFrame().overlayTriangles > 0, c.drawn);
  // The level is set through a static call, so it is put at 1 again for whatever runs next.
  QualitySettings::SetQualityLevel(1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedLinesTest,
                         ::testing::Values(LinesCase{"Fast", 1, 1.0f, false, true},
                                           LinesCase{"FastHigh", 2, 0.5f, false, true},
                                           LinesCase{"LowQuality", 0, 1.0f, false, false},
                                           LinesCase{"Slow", 2, 0.0f, false, false},
                                           LinesCase{"UnderAStuntCamera", 2, 1.0f, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedLinesShapeTest, MoreStreaksWhenFasterAndTheMiddleStaysClear) {
  test::RecordingWorld w;
  Camera& lens = test::MakeCamera();
  SpeedLines& lines = lens.gameObject().AddComponent<SpeedLines>();
  const Rect view = lens.pixelRect();
  // Half the diagonal is the distance from the centre to a corner: about 734 pixels for a 1280 ×
  // 720 view.
  const float reach = 0.5f * std::hypot(view.width, view.height);
  std::size_t triangles = 0;
  // Starts at the corner distance and only shrinks, over every frame and all three strengths.
  float nearest = reach;
  // Runs after the streaks' own hook, on the same list.
  Renderer::Current().AddPostRenderHook([&](DrawList2D& list) {
    triangles = list.triangleCount();
    for (const Vertex2D& v : list.vertices()) {
      nearest = std::min(nearest, (v.position - view.center()).magnitude());
    }
  });
  std::size_t previous = 0;
  for (const float strength : {0.25f, 0.5f, 1.0f}) {
    SCOPED_TRACE(strength);
    lines.strength = strength;
    w.Seconds(0.5f);
    EXPECT_GT(triangles, previous);
    previous = triangles;
  }
  // For a 1280 × 720 view no vertex may come nearer to the centre than about 257 pixels.
  EXPECT_GT(nearest, 0.35f * reach) << "the road ahead is never streaked";
}

}  // namespace
}  // namespace engine
