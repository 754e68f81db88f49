// Cost of the UI per frame: laying out and drawing a menu-sized screen, hit testing it, and
// laying out text.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderer.h"

namespace {

using namespace engine;

// A level-selection-like screen: a panel, a title, a coin counter, `buttons` labelled buttons in a
// grid, a slider and a radial timer.
void BuildMenu(int buttons) {
  // No world is passed in; each caller constructs its World before calling this.
  GameObject& canvas = UiFactory::CreateCanvas("Canvas");
  Image& panel = UiFactory::CreatePanel(canvas.transform(), "Panel");
  UiFactory::CreateText(panel.transform(), "Title", "SELECT LEVEL", 48);
  UiFactory::CreateText(panel.transform(), "Coins", "12500", UiPalette::kNumberSize);
  for (int i = 0; i < buttons; ++i) {
    Button& b = UiFactory::CreateButton(panel.transform(), "Level" + std::to_string(i),
                                        std::to_string(i + 1), {120, 120});
    // Eight buttons to a row, 140 apart, which leaves a gap of 20 between 120-wide buttons. Button
    // 9 is in column 1 of row 1, at x = 180 and y = -300. The row relies on i / 8 being an integer
    // division before the cast.
    UiFactory::Place(
        *b.gameObject().GetComponent<RectTransform>(), {0, 1},
        {40.0f + 140.0f * static_cast<float>(i % 8), -160.0f - 140.0f * static_cast<float>(i / 8)},
        {120, 120});
  }
  UiFactory::CreateSlider(panel.transform(), "Volume");
  Image& timer = UiFactory::CreateImage(panel.transform(), "Timer", {120, 120});
  // A partial radial fill, 0.6 of a full circle or 216 degrees, adds a shape other than a plain
  // rectangle to the menu.
  timer.SetType(Image::Type::Filled);
  timer.SetFillMethod(Image::FillMethod::Radial360);
  timer.SetFillAmount(0.6f);
}

// Layout and drawing are timed together, for 8 and for 32 level buttons.
void BM_UiDrawMenu(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  World world;
  BuildMenu(static_cast<int>(state.range(0)));
  UiRenderer& ui = world.Get<UiRenderer>();
  DrawList2D list;
  ui.DrawInto(list);  // atlases are made here, outside the timing
  for (auto _ : state) {
    // Emptying the list on each pass keeps it at one frame's geometry instead of growing with the
    // number of passes.
    list.Clear();
    ui.DrawInto(list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  // Read after the loop, when the list still holds the last frame, so the counters are per frame
  // and not totals.
  state.counters["vertices"] = static_cast<double>(list.vertices().size());
  state.counters["batches"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BM_UiDrawMenu)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  World world;
  BuildMenu(32);
  // Built once, outside the timing, since nothing in the menu moves. The loop then measures hit
  // testing alone, and BM_UiLayoutPass covers the layout.
  const auto frames = UiLayout::Build();
  float x = 0.0f;
  for (auto _ : state) {
    // The pointer sweeps along y = 400 in steps of 37, so passes hit different places. It goes up
    // to 1295, the first value above 1280, and then starts again at 0.
    x = x > 1280.0f ? 0.0f : x + 37.0f;
    benchmark::DoNotOptimize(UiLayout::Raycast(frames, {x, 400.0f}));
  }
}
BENCHMARK(BM_UiHitTest);

void BM_UiLayoutPass(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  World world;
  BuildMenu(32);
  for (auto _ : state) benchmark::DoNotOptimize(UiLayout::Build());
}
BENCHMARK(BM_UiLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_TextLayoutParagraph(benchmark::State& state) {
  const FontFace* face = FontFace::Get(FontStyle::Normal);
  if (!face) {
    // SkipWithError only marks the run as failed and does not leave the function, so the return is
    // what stops the code below from using a null face.
    state.SkipWithError("DejaVu Sans not installed");
    return;
  }
  // Decoded once before the loop, so the result covers layout alone and not the UTF-8 conversion.
  const std::u32string text = DecodeUtf8(
      "Watch a short video to get 500 coins and unlock the next vehicle in the garage. "
      "Rewards are added at once.");
  TextLayoutSettings settings;
  settings.size = 28.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LayoutText(*face, text, {0, 0, 600, 200}, settings));
  }
}
BENCHMARK(BM_TextLayoutParagraph)->Unit(benchmark::kMicrosecond);

// Each pass constructs an atlas and destroys it again, so both are in the measured time. The runs
// at 28 and 84 show how the cost grows when the size triples.
void BM_FontAtlasBuild(benchmark::State& state) {
  const FontFace* face = FontFace::Get(FontStyle::Bold);
  if (!face) {
    state.SkipWithError("DejaVu Sans not installed");
    return;
  }
  for (auto _ : state) {
    FontAtlas atlas(*face, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(atlas.pageCount());
  }
}
BENCHMARK(BM_FontAtlasBuild)->Arg(28)->Arg(84)->Unit(benchmark::kMillisecond);

}  // namespace
