/*
 * Drives a DisplaySettings panel and checks that a choice reaches three places at once: the live
 * engine setting, the stored preference and what the panel shows. The fixture wires the panel's
 * lit markers and texts by hand, and its destructor puts the engine state back. One test walks
 * through the choices from their defaults, one changes the engine behind a hidden panel, and one
 * goes the other way, from stored values to the engine through the static ApplyStored, which the
 * test calls without touching the panel.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "menus/DisplaySettings.h"
#include "tests/menus/MenuFixture.h"

namespace game::test {
namespace {

using engine::PlayerPrefs;

class DisplaySettingsTest : public MenuTest {
 protected:
  DisplaySettingsTest() {
    auto& panel = engine::GameObject::Create("SettingsPanel");
    display = &panel.AddComponent<DisplaySettings>();
    display->windowLit = Object("DisplayWindowedLit", false);
    display->fullscreenLit = Object("DisplayFullscreenLit", false);
    display->vsyncOnLit = Object("VSyncOnLit", false);
    display->vsyncOffLit = Object("VSyncOffLit", false);
    display->scaleText =
        &engine::GameObject::Create("ResolutionScale").AddComponent<engine::Text>();
    display->capText = &engine::GameObject::Create("FrameCap").AddComponent<engine::Text>();
  }
  // Display and Application hold their settings in static state that outlives the panel, so
  // without these resets a full-screen window or a frame cap of 0 would leak into the next test's
  // starting values.
  ~DisplaySettingsTest() override {
    engine::Display::Reset();
    engine::Application::Reset();
  }
  std::string Scale() const { return display->scaleText->text(); }
  std::string Cap() const { return display->capText->text(); }

  DisplaySettings* display = nullptr;
};

TEST_F(DisplaySettingsTest, EachChoiceAppliesAtOnceIsStoredAndShown) {
  display->SetFullscreen(1);
  EXPECT_TRUE(engine::Display::fullScreen());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Fullscreen), 1);
  EXPECT_TRUE(display->fullscreenLit->activeSelf());
  EXPECT_FALSE(display->windowLit->activeSelf());
  display->SetVSync(0);
  EXPECT_FALSE(engine::Display::vSync());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::VSync), 0);
  EXPECT_TRUE(display->vsyncOffLit->activeSelf());

  // The scale steps by 10 % and stops at its ends.
  const struct {
    void (DisplaySettings::*step)();
    // The presses in a row add to those of the rows before it. From 100 % the first press up
    // changes nothing, two down give 80 %, and nine more would pass 50 % after three, so the last
    // six must have no effect.
    int times;
    const char* shown;
    float scale;
  } steps[] = {{&DisplaySettings::ScaleUp, 1, "100 %", 1.0f},
               {&DisplaySettings::ScaleDown, 2, "80 %", 0.8f},
               {&DisplaySettings::ScaleDown, 9, "50 %", 0.5f}};
  for (const auto& s : steps) {
    for (int i = 0; i < s.times; ++i) (display->*s.step)();
    EXPECT_EQ(Scale(), s.shown);
    EXPECT_FLOAT_EQ(engine::QualitySettings::resolutionScale(), s.scale);
    // The store keeps a whole percentage while the engine takes a fraction. Rounding matters
    // because a float such as 0.8f times 100 need not be exactly 80, and a plain cast could cut it
    // to 79.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::ResolutionScale), std::lround(s.scale * 100.0f));
  }

  // The frame cap runs 30, 60, 120, none, from the setting's 60.
  const struct {
    void (DisplaySettings::*step)();
    const char* shown;
    // 0 stands for no cap, shown as NONE, both in the store and in the engine.
    int cap;
  } caps[] = {{&DisplaySettings::CapUp, "120", 120}, {&DisplaySettings::CapUp, "NONE", 0},
              {&DisplaySettings::CapUp, "NONE", 0},  {&DisplaySettings::CapDown, "120", 120},
              {&DisplaySettings::CapDown, "60", 60}, {&DisplaySettings::CapDown, "30", 30},
              {&DisplaySettings::CapDown, "30", 30}};
  // The order of the rows matters, as each press starts from the cap the one before left. The
  // repeated NONE and 30 rows press past an end and expect the cap to stay there instead of
  // wrapping round.
  for (const auto& c : caps) {
    (display->*c.step)();
    EXPECT_EQ(Cap(), c.shown);
    EXPECT_EQ(engine::Application::effectiveFrameCap(), c.cap);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::FrameCap), c.cap);
  }
}

TEST_F(DisplaySettingsTest, OpeningThePanelShowsAChangeMadeElsewhere) {
  // The change has to happen while the panel is hidden, so that only enabling it again can bring
  // the marker up to date.
  display->gameObject().SetActive(false);
  engine::Display::SetFullScreen(true);  // as F11 or --fullscreen do
  display->gameObject().SetActive(true);
  EXPECT_TRUE(display->fullscreenLit->activeSelf());
  EXPECT_EQ(Scale(), "100 %");
  EXPECT_EQ(Cap(), "60");
}

// Stored choices come back at the next start; one out of its range is one line and left out.
TEST_F(DisplaySettingsTest, StoredChoicesAreReadBackAndBadOnesLeftOut) {
  PlayerPrefs::SetInt(PrefKeys::Fullscreen, 1);
  PlayerPrefs::SetInt(PrefKeys::VSync, 0);
  PlayerPrefs::SetInt(PrefKeys::ResolutionScale, 70);
  PlayerPrefs::SetInt(PrefKeys::FrameCap, 0);
  PlayerPrefs::SetInt(PrefKeys::QualityLevel, 2);
  DisplaySettings::ApplyStored();
  EXPECT_TRUE(engine::Display::fullScreen());
  EXPECT_FALSE(engine::Display::vSync());
  EXPECT_FLOAT_EQ(engine::QualitySettings::resolutionScale(), 0.7f);
  EXPECT_EQ(engine::Application::effectiveFrameCap(), 0);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_TRUE(w.log().lines().empty());

  const struct {
    std::string_view key;
    // value is the stored number to be refused; good is the valid one set above, put back once the
    // row is done.
    int value, good;
    const char* line;
  } bad[] = {
      {PrefKeys::Fullscreen, 2, 1, "Stored Fullscreen 2 is not 0 or 1; left out"},
      {PrefKeys::VSync, -1, 0, "Stored VSync -1 is not 0 or 1; left out"},
      {PrefKeys::ResolutionScale, 49, 70, "Stored ResolutionScale 49 is not 50-100; left out"},
      {PrefKeys::FrameCap, 75, 0, "Stored FrameCap 75 is not 30, 60, 120 or 0; left out"},
      {PrefKeys::QualityLevel, 3, 2, "Stored QualityLevel 3 is not 0-2; keeping quality 2"},
  };
  // One key is damaged at a time while the other four stay valid, so exactly one log line may
  // appear. Clearing the log and restoring the good value keep one row's complaint from being
  // counted in the next.
  for (const auto& b : bad) {
    PlayerPrefs::SetInt(b.key, b.value);
    w.log().Clear();
    DisplaySettings::ApplyStored();
    EXPECT_EQ(w.log().lines().size(), 1u) << b.key;
    EXPECT_TRUE(w.log().Contains(b.line)) << b.key;
    PlayerPrefs::SetInt(b.key, b.good);
  }
  EXPECT_TRUE(engine::Display::fullScreen()) << "the last good choice stays";
  EXPECT_FLOAT_EQ(engine::QualitySettings::resolutionScale(), 0.7f);
  EXPECT_EQ(engine::Application::effectiveFrameCap(), 0);
}

}  // namespace
}  // namespace game::test
