#include "menus/LevelSelection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/RewardedAdCodes.h"
#include "ads/RewardedAdsController.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "menus/MainMenu.h"
#include "services/Data_Korvel.h"
#include "services/SoundManager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

void SetChildActive(engine::Button& button, int child, bool active) {
  if (engine::Transform* t = button.transform().GetChild(child)) t->gameObject().SetActive(active);
}

}  // namespace

float LevelSelection::ScrollTarget(float cardLeft, float cardWidth, float viewportWidth,
                                   float stripWidth) {
  const float centred = viewportWidth * 0.5f - (cardLeft + cardWidth * 0.5f);
  return std::clamp(centred, std::min(0.0f, viewportWidth - stripWidth), 0.0f);
}

float LevelSelection::HighlightTarget() const {
  if (!rect || highlight_ < 0 || highlight_ >= static_cast<int>(levelButtons.size()) ||
      !levelButtons[highlight_]) {
    return value;
  }
  const auto* card = levelButtons[highlight_]->GetComponent<engine::RectTransform>();
  if (!card) return value;
  // Unscaled rectangles: the scale-in must not move the target while it runs.
  const float cardLeft = card->transform().localPosition().x + card->rect().x - rect->rect().x;
  return ScrollTarget(cardLeft, card->rect().width, rect->parentRect().width, rect->rect().width);
}

void LevelSelection::Awake() {
  rewardRegistration_ = Data_Korvel::RegisterReward(RewardedAdCode::kLevelSelectionCoins, *this,
                                                    [this] { RewardUser(); });
}

void LevelSelection::OnDestroy() {
  // The registered callback captures this object, so it is withdrawn before the object goes away.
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
  highlight_ = -1;
  if (h >= 0 && h <= last && h < static_cast<int>(levelButtons.size()) && levelButtons[h]) {
    SetChildActive(*levelButtons[h], 0, true);
    highlight_ = h;
    // Keys and pads start on the level to play next.
    if (auto* keys = GetComponent<engine::FocusScope>()) keys->firstSelected = levelButtons[h];
  }
  value = HighlightTarget();
  // About a second from wherever the strip stands, however far that is.
  slideSpeed_ =
      std::max(kMinSlideSpeed, rect ? std::abs(value - rect->anchoredPosition().x) : 0.0f);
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
  // The scale carries over between the loops: the first leaves it near 1.2 and this one near 0.8,
  // so the buttons come to rest at about 0.9.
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
  // Followed every frame, so a window resized during the slide still ends with the card in view.
  value = HighlightTarget();
  // The strip's offset from where the list lays it out (its anchored position), whatever the
  // viewport's pivot makes of its local position. It stops on the target, never past it.
  engine::Vector2 p = rect->anchoredPosition();
  const float speed = std::max(kMinSlideSpeed, std::abs(value));
  p.x = engine::Mathf::MoveTowards(p.x, value,
                                   speed * std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f));
  rect->SetAnchoredPosition(p);
  if (p.x == value) stoprect = true;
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
  // Kids mode goes from the mode choice straight to its level list, so going back skips the
  // vehicle panel that the other modes pass through.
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
