/*
 * Stores the quality level and the sound and music switches in PlayerPrefs and applies them. Start
 * loads the stored level into i; right and left step from there, moving the lit label and the
 * arrows and passing the new level to ApplyQuality. The three direct choices go through
 * ChooseQuality instead, which marks the chosen button by its sprite.
 */
#include "menus/Settings.h"

#include <string_view>

#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "services/SoundManager.h"

namespace game {
namespace {

// Each pair of indicators shows one side; the other keeps its scene state at start.
void ShowSwitch(bool on, const engine::Handle<engine::GameObject>& onObject,
                const engine::Handle<engine::GameObject>& offObject) {
  SetActive(on ? onObject : offObject, true);
}

// Stores a switch and shows the indicator of the value read back.
void StoreSwitch(std::string_view key, int value,
                 const engine::Handle<engine::GameObject>& onObject,
                 const engine::Handle<engine::GameObject>& offObject) {
  engine::PlayerPrefs::SetInt(key, value);
  // Any nonzero value counts as on, the same test Start uses, and both indicators are set so that
  // they stay opposite.
  const bool on = engine::PlayerPrefs::GetInt(key) != 0;
  SetActive(onObject, on);
  SetActive(offObject, !on);
}

}  // namespace

void Settings::ShowLabel(int level, bool active) {
  // The stored level is outside input: a level without a label is skipped.
  if (level < 0 || level >= static_cast<int>(qyality.size())) return;
  SetActive(qyality[static_cast<std::size_t>(level)], active);
}

void Settings::ApplyQuality(int level) {
  // Callers pass only the literals 0 to 2, so no other level is stored from here.
  engine::PlayerPrefs::SetInt(PrefKeys::QualityLevel, level);
  engine::QualitySettings::SetQualityLevel(level);
}

void Settings::Start() {
  i = engine::PlayerPrefs::GetInt(PrefKeys::QualityLevel);
  ShowSwitch(engine::PlayerPrefs::GetInt(PrefKeys::Sound) != 0, soundon, soundoff);
  ShowSwitch(engine::PlayerPrefs::GetInt(PrefKeys::Music) != 0, musicon, musicoff);

  // The arrows follow the ends of the range: level 2 has nothing above it, so next is hidden, and
  // level 1 needs back. At level 0 both arrows keep their scene state.
  switch (i) {
    case 2:
      ApplyQuality(2);
      SetActive(next, false);
      SetActive(back, true);
      break;
    case 1:
      ApplyQuality(1);
      SetActive(back, true);
      break;
    case 0:
      ApplyQuality(0);
      break;
    default:
      return;  // not a level: labels and quality stay as they are
  }
  // Every label is set, not just the current one, so the scene's initial state does not matter:
  // with three labels and level 1 they become off, on, off.
  for (int level = 0; level < static_cast<int>(qyality.size()); ++level) {
    ShowLabel(level, level == i);
  }
}

void Settings::right() {
  // The cast comes before the subtraction, so an empty list gives a bound of -1 and no step; an
  // unsigned 0 - 1 would wrap to a huge bound. With three labels i stops at 2.
  if (i < static_cast<int>(qyality.size()) - 1) {
    ShowLabel(i, false);
    i += 1;
    ShowLabel(i, true);
  }
  // This runs even when no step was taken, so a press at level 2 just stores and applies 2 again.
  switch (i) {
    case 2:
      ApplyQuality(2);
      SetActive(next, false);
      break;
    case 1:
      SetActive(back, true);
      ApplyQuality(1);
      break;
    case 0:
      ApplyQuality(0);
      break;
    default:
      break;
  }
  SoundManager::Click();
}

void Settings::left() {
  if (i > 0) {
    ShowLabel(i, false);
    i -= 1;
    ShowLabel(i, true);
  }
  switch (i) {
    case 0:
      SetActive(back, false);
      ApplyQuality(0);
      break;
    case 1:
      // Coming down from 2 there is a higher level again, so the next arrow returns.
      SetActive(next, true);
      ApplyQuality(1);
      break;
    case 2:
      ApplyQuality(2);
      break;
    default:
      break;
  }
  SoundManager::Click();
}

void Settings::ChooseQuality(const engine::Handle<engine::Image>& chosen, int level) {
  // Handles are compared, not levels, so the three images must be distinct for just one to look
  // selected; an unset image is skipped.
  for (const auto* image : {&lowQualityImage, &mediumQualityImage, &highQualityImage}) {
    if (*image) (*image)->SetSprite(*image == chosen ? spriteSelected : spriteNotSelected);
  }
  engine::QualitySettings::SetQualityLevel(level);
  engine::PlayerPrefs::SetInt(PrefKeys::QualityLevel, level);
  SoundManager::Click();
}

void Settings::SetLowQuality() {
  ChooseQuality(lowQualityImage, 0);
}

void Settings::SetMediumQuality() {
  ChooseQuality(mediumQualityImage, 1);
}

void Settings::SetHighQuality() {
  ChooseQuality(highQualityImage, 2);
}

void Settings::SetSound(int sound) {
  SoundManager::Click();
  StoreSwitch(PrefKeys::Sound, sound, soundon, soundoff);
  // The argument is used directly as the volume, so callers should pass 0 or 1.
  engine::AudioListener::SetVolume(static_cast<float>(sound));
}

void Settings::SetMusic(int sound) {
  SoundManager::Click();
  StoreSwitch(PrefKeys::Music, sound, musicon, musicoff);
  engine::AudioListener::SetVolume(static_cast<float>(sound));
}

void Settings::Back() {
  // Closing has nothing to save, because each change was stored when it was made.
  gameObject().SetActive(false);
}

}  // namespace game
