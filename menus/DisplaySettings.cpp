/*
 * Changes window mode, vsync, render scale and frame cap. Each change takes the same path: click
 * sound, engine, PlayerPrefs, then Show, which reads the engine and not the stored values, so the
 * panel displays what is in effect. ApplyStored goes the other way, checking stored values and
 * handing them to the engine. It also restores the quality level, which this panel does not
 * change, and it leaves the display alone, since OnEnable calls Show.
 */
#include "menus/DisplaySettings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/PrefKeys.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "services/SoundManager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

void Light(const engine::Handle<engine::GameObject>& lit, bool on) {
  if (lit) lit->SetActive(on);
}

int ScalePercent() {
  // Rounded, not cut off: a float just below a whole percent would otherwise lose a point, and the
  // next step would start from the wrong value.
  return static_cast<int>(std::lround(engine::QualitySettings::resolutionScale() * 100.0f));
}

std::size_t CapIndex() {
  const auto& caps = DisplaySettings::kFrameCaps;
  // A cap that is not in the list counts as index 1, so a step up from it lands on index 2 and a
  // step down on index 0.
  const auto at = std::find(caps.begin(), caps.end(), engine::Application::effectiveFrameCap());
  return at != caps.end() ? static_cast<std::size_t>(at - caps.begin()) : 1;  // else as 60
}

// A stored value, when it is there and `valid` says so; otherwise one line and nothing.
template <typename Valid>
std::optional<int> Stored(std::string_view key, Valid valid, std::string_view expected) {
  // A missing key is normal and stays silent; only a value that is present but invalid is logged.
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  const int value = PlayerPrefs::GetInt(key);
  if (valid(value)) return value;
  engine::Debug::LogWarning("Stored " + std::string(key) + " " + std::to_string(value) +
                            " is not " + std::string(expected) + "; left out");
  return std::nullopt;
}

bool ZeroOrOne(int value) {
  return value == 0 || value == 1;
}

}  // namespace

void DisplaySettings::OnEnable() {
  Show();
}

void DisplaySettings::Show() {
  const bool full = engine::Display::fullScreen();
  Light(windowLit, !full);
  Light(fullscreenLit, full);
  const bool vsync = engine::Display::vSync();
  Light(vsyncOnLit, vsync);
  Light(vsyncOffLit, !vsync);
  if (scaleText) scaleText->SetText(std::to_string(ScalePercent()) + " %");
  const int cap = kFrameCaps[CapIndex()];
  // A cap of 0 stands for no limit, so it is shown as a word.
  if (capText) capText->SetText(cap == 0 ? "NONE" : std::to_string(cap));
}

void DisplaySettings::SetFullscreen(int on) {
  SoundManager::Click();
  engine::Display::SetFullScreen(on != 0);
  // Stored as exactly 0 or 1, because ApplyStored rejects other numbers.
  PlayerPrefs::SetInt(PrefKeys::Fullscreen, on != 0 ? 1 : 0);
  Show();
}

void DisplaySettings::SetVSync(int on) {
  SoundManager::Click();
  engine::Display::SetVSync(on != 0);
  PlayerPrefs::SetInt(PrefKeys::VSync, on != 0 ? 1 : 0);
  Show();
}

void DisplaySettings::ScaleDown() {
  StepScale(-kScaleStepPercent);
}

void DisplaySettings::ScaleUp() {
  StepScale(kScaleStepPercent);
}

void DisplaySettings::StepScale(int percent) {
  SoundManager::Click();
  // Keeps the result within the range ApplyStored accepts. At 100, ScaleUp simply stores 100
  // again.
  const int scale = std::clamp(ScalePercent() + percent, kMinScalePercent, 100);
  engine::QualitySettings::SetResolutionScale(static_cast<float>(scale) / 100.0f);
  PlayerPrefs::SetInt(PrefKeys::ResolutionScale, scale);
  Show();
}

void DisplaySettings::CapDown() {
  StepCap(-1);
}

void DisplaySettings::CapUp() {
  StepCap(1);
}

void DisplaySettings::StepCap(int step) {
  SoundManager::Click();
  const int last = static_cast<int>(kFrameCaps.size()) - 1;
  // The index is made signed before the step: 0 - 1 gives -1, which clamps to 0, while an unsigned
  // index would wrap to a huge number. The list does not cycle, so stepping past either end stays
  // there.
  const int index = std::clamp(static_cast<int>(CapIndex()) + step, 0, last);
  const int cap = kFrameCaps[static_cast<std::size_t>(index)];
  engine::Application::SetTargetFrameRate(cap);
  PlayerPrefs::SetInt(PrefKeys::FrameCap, cap);
  Show();
}

void DisplaySettings::ApplyStored() {
  // Values are checked and applied one by one, so an invalid one leaves its own setting as it was
  // and the others still take effect.
  if (const auto full = Stored(PrefKeys::Fullscreen, ZeroOrOne, "0 or 1")) {
    engine::Display::SetFullScreen(*full != 0);
  }
  if (const auto vsync = Stored(PrefKeys::VSync, ZeroOrOne, "0 or 1")) {
    engine::Display::SetVSync(*vsync != 0);
  }
  // The check uses kMinScalePercent, while "50-100" is just text for the log; a new minimum needs
  // both changed.
  const auto percent = Stored(
      PrefKeys::ResolutionScale, [](int v) { return v >= kMinScalePercent && v <= 100; }, "50-100");
  if (percent) engine::QualitySettings::SetResolutionScale(static_cast<float>(*percent) / 100.0f);
  const auto cap = Stored(
      PrefKeys::FrameCap,
      [](int v) { return std::find(kFrameCaps.begin(), kFrameCaps.end(), v) != kFrameCaps.end(); },
      "30, 60, 120 or 0");
  if (cap) engine::Application::SetTargetFrameRate(*cap);
  ApplyStoredQuality();
}

void DisplaySettings::ApplyStoredQuality() {
  if (!PlayerPrefs::HasKey(PrefKeys::QualityLevel)) return;
  const int level = PlayerPrefs::GetInt(PrefKeys::QualityLevel);
  // Valid levels run from 0 to kLevelCount - 1; with anything else the current level stays.
  if (level < 0 || level >= engine::QualitySettings::kLevelCount) {
    engine::Debug::LogWarning("Stored QualityLevel " + std::to_string(level) +
                              " is not 0-2; keeping quality " +
                              std::to_string(engine::QualitySettings::GetQualityLevel()));
    return;
  }
  engine::QualitySettings::SetQualityLevel(level);
}

}  // namespace game
