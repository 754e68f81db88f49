#include "menus/LevelSelection.h"

#include <algorithm>
#include <string>

#include "ads/RewardedAdCodes.h"
#include "ads/RewardedAdsController.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "levelplay/StoredIndex.h"
#include "menus/MainMenu.h"
#include "services/Data_Korvel.h"
#include "services/SoundManager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetChildActive(engine::Button& button, int child, bool active) {
  if (engine::Transform* t = button.transform().GetChild(child)) t->gameObject().SetActive(active);
}

}  // namespace

float LevelSelection::ScrollTarget(int kind, int h, float current) {
  if (h >= 4 && h <= 7) return -1730.0f;
  if (h >= 12 && h <= 15) return -5130.0f;
  if (h >= 8 && h <= 11) return kind == kCareer ? -3430.0f : -2510.0f;
  if (h >= 16 && h <= 20) return -6710.0f;
  return current;
}

void LevelSelection::Awake() {
  rewardRegistration_ = Data_Korvel::RegisterReward(RewardedAdCode::kLevelSelectionCoins, *this,
                                                    [this] { RewardUser(); });
}

void LevelSelection::OnDestroy() {
  Data_Korvel::UnregisterReward(rewardRegistration_);
}

void LevelSelection::OnEnable() {
  stoprect = false;
  objname = gameObject().name();
  if (objname == "KidsLevelSelection") {
    no = kKids;
    GlobalConstant::checklevelmode = true;
  } else if (objname == "levelSelection") {
    no = kCareer;
    GlobalConstant::checklevelmode = false;
  } else if (objname == "Multiplayer") {
    no = kRace;
    GlobalConstant::checklevelmode = false;
  }

  const std::string unlocked = PrefKeys::ModeLevelsUnlocked(StoredMode(true));
  // 0..19 unlocked, or one past the last level of a finished list.
  const int n = StoredIndexOrZero(unlocked, PlayerPrefs::GetInt(unlocked), kCareerLevelCount + 1);
  for (int k = 0; k < static_cast<int>(levelButtons.size()); ++k) {
    engine::Button* button = levelButtons[k].get();
    if (!button) continue;
    button->SetInteractable(k <= n);
    SetChildActive(*button, 1, k > n);
    SetChildActive(*button, 0, false);
  }
  const int last = no == kCareer ? 19 : 9;
  const int h = n == last + 1 ? last : n;
  if (h >= 0 && h <= last && h < static_cast<int>(levelButtons.size()) && levelButtons[h]) {
    SetChildActive(*levelButtons[h], 0, true);
  }
  value = ScrollTarget(no, h, value);
  StartCoroutine(ButtonsAnim());
}

engine::Sequence LevelSelection::ButtonsAnim() {
  // Grow past full size, settle back a little: 0 … 1.1, then 1.2 … 0.9, then 0.8, 0.9.
  float s = 0.0f;
  const auto show = [this](float scale) {
    for (const auto& button : levelButtons) {
      if (button) button->transform().SetLocalScale({scale, scale, scale});
    }
  };
  for (int i = 0; i < 12; ++i, s += 0.1f) {
    show(s);
    co_await engine::WaitForSeconds{wait};
  }
  for (int i = 0; i < 4; ++i, s -= 0.1f) {
    show(s);
    co_await engine::WaitForSeconds{wait};
  }
  for (int i = 0; i < 2; ++i, s += 0.1f) {
    show(s);
    co_await engine::WaitForSeconds{wait};
  }
}

void LevelSelection::Update() {
  if (stoprect || PlayerPrefs::GetInt(PrefKeys::Tutorial) != 1 || !rect) return;
  // The strip's offset from where the list lays it out (its anchored position), whatever the
  // viewport's pivot makes of its local position.
  engine::Vector2 p = rect->anchoredPosition();
  if (p.x >= value) {
    p.x += value * std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
    rect->SetAnchoredPosition(p);
  } else {
    stoprect = true;
  }
}

void LevelSelection::SelectLevel(int i) {
  const int scene = StoredMode() == 3 ? 3 : 2;
  // A build without that scene would leave the player under the loading overlay for good.
  if (!engine::SceneManager::IsRegistered(scene)) {
    engine::Debug::LogError("LevelSelection: scene " + std::to_string(scene) +
                            " is not in this build; the level cannot start");
    SoundManager::Click();
    return;
  }
  SetActive(loadingPanel, true);
  PlayerPrefs::SetInt(PrefKeys::LevelNo, i);
  if (PlayerPrefs::GetInt(PrefKeys::Tutorial) == 0 && !Tutorial.empty()) {
    SetActive(Tutorial[0], false);
  }
  engine::SceneManager::LoadSceneAsync(scene);
  SoundManager::Click();
}

void LevelSelection::Back() {
  if (MainMenu::kidsmode) {
    SetActive(ModeSelection, true);
  } else {
    SetActive(ModeSelection, false);
    SetActive(vehicleSelectionPanel, true);
  }
  gameObject().SetActive(false);
  SoundManager::Click();
}

void LevelSelection::coinadd() {
  RewardedAdsController::Request(RewardedAdCode::kLevelSelectionCoins);
}

void LevelSelection::RewardUser() {
  GrantCoins(500);
  engine::AudioListener::SetVolume(PlayerPrefs::GetInt(PrefKeys::Sound) == 1 ? 0.5f : 0.0f);
}

}  // namespace game
