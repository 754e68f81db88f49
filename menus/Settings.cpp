#include "menus/Settings.h"

#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "services/SoundManager.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Each pair of indicators shows one side; the other keeps its scene state at start.
void ShowSwitch(bool on, const engine::Handle<engine::GameObject>& onObject,
                const engine::Handle<engine::GameObject>& offObject) {
  SetActive(on ? onObject : offObject, true);
}

}  // namespace

void Settings::ShowLabel(int level, bool active) {
  // The stored level is outside input: a level without a label is skipped.
  if (level < 0 || level >= static_cast<int>(qyality.size())) return;
  SetActive(qyality[static_cast<std::size_t>(level)], active);
}

void Settings::ApplyQuality(int level) {
  engine::PlayerPrefs::SetInt(PrefKeys::QualityLevel, level);
  engine::QualitySettings::SetQualityLevel(level);
}

void Settings::Start() {
  i = engine::PlayerPrefs::GetInt(PrefKeys::QualityLevel);
  ShowSwitch(engine::PlayerPrefs::GetInt(PrefKeys::Sound) != 0, soundon, soundoff);
  ShowSwitch(engine::PlayerPrefs::GetInt(PrefKeys::Music) != 0, musicon, musicoff);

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
  for (int level = 0; level < static_cast<int>(qyality.size()); ++level) {
    ShowLabel(level, level == i);
  }
}

void Settings::right() {
  if (i < static_cast<int>(qyality.size()) - 1) {
    ShowLabel(i, false);
    i += 1;
    ShowLabel(i, true);
  }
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

void Settings::MarkQualityButton(const engine::Handle<engine::Image>& chosen) {
  for (const auto* image : {&lowQualityImage, &mediumQualityImage, &highQualityImage}) {
    if (*image) (*image)->SetSprite(*image == chosen ? spriteSelected : spriteNotSelected);
  }
}

void Settings::SetLowQuality() {
  MarkQualityButton(lowQualityImage);
  engine::QualitySettings::SetQualityLevel(0);
  engine::PlayerPrefs::SetInt(PrefKeys::QualityLevel, 0);
  SoundManager::Click();
}

void Settings::SetMediumQuality() {
  MarkQualityButton(mediumQualityImage);
  engine::QualitySettings::SetQualityLevel(1);
  engine::PlayerPrefs::SetInt(PrefKeys::QualityLevel, 1);
  SoundManager::Click();
}

void Settings::SetHighQuality() {
  MarkQualityButton(highQualityImage);
  engine::QualitySettings::SetQualityLevel(2);
  engine::PlayerPrefs::SetInt(PrefKeys::QualityLevel, 2);
  SoundManager::Click();
}

void Settings::SetSound(int sound) {
  SoundManager::Click();
  engine::PlayerPrefs::SetInt(PrefKeys::Sound, sound);
  const bool on = engine::PlayerPrefs::GetInt(PrefKeys::Sound) != 0;
  SetActive(soundon, on);
  SetActive(soundoff, !on);
  engine::AudioListener::SetVolume(static_cast<float>(sound));
}

void Settings::SetMusic(int sound) {
  SoundManager::Click();
  engine::PlayerPrefs::SetInt(PrefKeys::Music, sound);
  const bool on = engine::PlayerPrefs::GetInt(PrefKeys::Music) != 0;
  SetActive(musicon, on);
  SetActive(musicoff, !on);
  engine::AudioListener::SetVolume(static_cast<float>(sound));
}

void Settings::Back() {
  gameObject().SetActive(false);
}

}  // namespace game
