// The level controller's pause, the ways out of a level and the rate-us panel.
#include "ads/AdMob_Korvel.h"
#include "common/MenuFlags.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "levelplay/GameManager.h"
#include "services/SoundManager.h"

namespace game {

using engine::PlayerPrefs;
using engine::SceneManager;

namespace {

// Loads by the active scene's name, so the same restart serves the level scene and the race scene.
void ReloadActiveScene() {
  SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

}  // namespace

void GameManager::Pause() {
  // After a loss with a save point reached, pausing is refused and time is forced to run, because
  // a zero time scale would hold up the offer.
  if (gameover && Savepoint) {
    // The revive offer is up; it keeps running.
    engine::Time::SetTimeScale(1.0f);
    SetActive(pausePanel, false);
    return;
  }
  engine::Time::SetTimeScale(0.0f);
  engine::AudioListener::SetVolume(0.0f);
  SetActive(pausePanel, true);
  SetActive(gameplayPanel, false);
}

// Undoes Pause. The volume comes from the Sound setting and not from a remembered value, so a
// player who has sound off stays muted.
void GameManager::Resume() {
  engine::Time::SetTimeScale(1.0f);
  SetActive(pausePanel, false);
  SetActive(gameplayPanel, true);
  SetActive(vehicleObj, true);
  engine::Debug::Log(std::to_string(PlayerPrefs::GetInt(PrefKeys::Sound)));
  SetListenerVolumeBySound();
  SoundManager::Click();
}

void GameManager::Home() {
  SetActive(adscaller, true);
  // A level can be left from the pause screen, where the time scale is zero. It is global and
  // would carry over into the next scene.
  engine::Time::SetTimeScale(1.0f);
  AdMob_Korvel::DestroyBanner();
  SetActive(LoadingPanel, true);
  SceneManager::LoadSceneAsync(1);
  SoundManager::Click();
}

// The same way out as Home, but without activating adscaller, so no interstitial is requested.
// Restartp differs from Restart in the same way.
void GameManager::Homep() {
  AdMob_Korvel::DestroyBanner();
  SetActive(LoadingPanel, true);
  SceneManager::LoadSceneAsync(1);
  engine::Time::SetTimeScale(1.0f);
  SoundManager::Click();
}

void GameManager::Restart() {
  SetActive(adscaller, true);
  engine::Time::SetTimeScale(1.0f);
  ReloadActiveScene();
  SoundManager::Click();
}

void GameManager::Restartp() {
  engine::Time::SetTimeScale(1.0f);
  ReloadActiveScene();
  SoundManager::Click();
}

void GameManager::Next() {
  // MissionComplete has usually unlocked already, and then this changes nothing: finishing level 4
  // with 4 stored made it 5, and 4 >= 5 fails.
  Unlock();
  if (playingFile) {
    Home();
    return;
  }
  // Outside mode 2 the next level is not loaded directly. The flags live outside the scene, so
  // they carry the result across the load.
  if (currentMode != 2) {
    if (currentLevel == kCareerLevelCount - 1) {
      MenuFlags::levelscomplete = true;
    } else {
      MenuFlags::nextbtn = true;
      MenuFlags::kidsmode = false;
      MenuFlags::levelscomplete = false;
    }
    SetActive(LoadingPanel, true);
    SceneManager::LoadSceneAsync(1);
  } else if (currentLevel < kKidsLevelCount - 1) {
    currentLevel += 1;
    // Stored before the load, because the new scene's Awake takes its level from this key.
    PlayerPrefs::SetInt(PrefKeys::LevelNo, currentLevel);
    SetActive(adscaller, true);
    SceneManager::LoadScene(2);
  } else {
    SetActive(adscaller, true);
    SetActive(LoadingPanel, true);
    MenuFlags::levelscomplete = true;
    SceneManager::LoadSceneAsync(1);
  }
  SoundManager::Click();
}

void GameManager::Mp_NextScene() {
  if (playingFile) {
    Home();
    return;
  }
  SetActive(LoadingPanel, true);
  if (PlayerPrefs::GetInt(PrefKeys::ModeLevelsUnlocked(currentMode)) < 9) {
    SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().name);
  } else {
    SceneManager::LoadSceneAsync(1);
  }
}

void GameManager::rateus() {
  PlayerPrefs::SetInt(PrefKeys::RateUs, 1);
  engine::Application::OpenURL("market://details?id=" + engine::Application::identifier());
  SoundManager::Click();
  SetActive(Rateuspanel, false);
}

void GameManager::rateusno() {
  PlayerPrefs::SetInt(PrefKeys::RateUs, 1);
  SetActive(Rateuspanel, false);
  SoundManager::Click();
}

// Leaves RateUs untouched and only restarts the counter, whereas rateus and rateusno both store 1
// as a final answer.
void GameManager::rateuslater() {
  PlayerPrefs::SetInt(PrefKeys::RateUsCounter, 0);
  SetActive(Rateuspanel, false);
  SoundManager::Click();
}

}  // namespace game
