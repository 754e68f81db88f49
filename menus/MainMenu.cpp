/*
 * Switches the menu's panels on and off and turns presses and rewards into values kept in
 * PlayerPrefs. OnEnable picks the panel to show from the static flags, and it has to run before
 * Start, which clears nextbtn. A daily claim arrives through a listener that lives from OnEnable
 * to OnDisable; it pays the prize and leaves the day in currentday, which the rewarded double then
 * spends. The stored coin total is the source for the display, and coins is only a copy of it.
 */
#include "menus/MainMenu.h"

#include <string>

#include "ads/AdsIds_Korvel.h"
#include "ads/PardoAdsManager.h"
#include "ads/RemoteConfigHolder.h"
#include "ads/RewardedAdCodes.h"
#include "ads/RewardedAdsController.h"
#include "common/DatabaseManager.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "menus/DailyRewards.h"
#include "services/Data_Korvel.h"
#include "services/SoundManager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// Running means exactly 0, while LevelSelection::Update waits for exactly 1 before it slides; any
// other value counts as neither.
bool TutorialRunning() {
  return PlayerPrefs::GetInt(PrefKeys::Tutorial) == 0;
}

/// The volume every rewarded grant leaves behind: half while sound is on.
void RewardedGrantVolume() {
  // A stored 1 gives 0.5 and any other value gives silence, unlike Start, which uses the stored
  // number itself as the volume.
  engine::AudioListener::SetVolume(PlayerPrefs::GetInt(PrefKeys::Sound) == 1 ? 0.5f : 0.0f);
}

}  // namespace

// Days 2 and 6 fall to the default because their prizes are vehicles, unlocked in
// OnClaimPrizeDailyRewards; day 7 pays coins as well as vehicles. A result of 0 makes the callers
// skip GrantCoins.
int MainMenu::DailyCoins(int day) {
  switch (day) {
    case 1:
      return 5000;
    case 3:
      return 10000;
    case 4:
      return 20000;
    case 5:
      return 40000;
    case 7:
      return 100000;
    default:
      return 0;
  }
}

// Claiming day 4 and then doubling it pays 20000 twice, 40000 in all; day 2 has no coins, so its
// double is 0.
int MainMenu::DailyDoubleCoins(int day) {
  // Day 7's prize is mostly its two vehicles; its coins are not doubled.
  return day == 7 ? 0 : DailyCoins(day);
}

void MainMenu::Awake() {
  // This registration lasts from Awake to OnDestroy, so disabling the menu does not drop it,
  // unlike the claim listener.
  rewardRegistration_ = Data_Korvel::RegisterReward(RewardedAdCode::kDailyRewardDouble, *this,
                                                    [this] { RewardDoubleDone(); });
}

void MainMenu::OnDestroy() {
  Data_Korvel::UnregisterReward(rewardRegistration_);
}

void MainMenu::OnEnable() {
  if (TutorialRunning()) SetTutorial(0, true);
  if (dailyRewards) {
    // The listener holds a handle and tests it on each claim instead of keeping a raw this, so a
    // claim after the menu is gone is ignored.
    const engine::Handle<MainMenu> self(this);
    claimListener_ = dailyRewards->onClaimPrize.AddListener([self](int day) {
      if (self) self->OnClaimPrizeDailyRewards(day);
    });
  }
  // Returning with nextbtn set skips the main and mode panels and opens a level list directly;
  // kidsmode decides which one.
  if (nextbtn) {
    SetActive(mainPanel, false);
    SetActive(kidsmode ? kidsLevelSelection : Levelselection, true);
  }
  if (levelscomplete) {
    SetActive(modePanel, true);
    SetActive(mainPanel, false);
  }
  // The panel shows until the policy is accepted. Quality 1 is only the first-run default: a
  // level the player chose stays.
  const bool accepted = PlayerPrefs::GetInt(PrefKeys::PrivacyPolicy) == 1;
  SetActive(privacypolicy, !accepted);
  // HasKey decides, not the value, because level 0 is a real choice that Settings::SetLowQuality
  // stores.
  if (!accepted && !PlayerPrefs::HasKey(PrefKeys::QualityLevel)) {
    PlayerPrefs::SetInt(PrefKeys::QualityLevel, 1);
    engine::QualitySettings::SetQualityLevel(1);
  }
}

void MainMenu::OnDisable() {
  // Each OnEnable adds a listener, so without this removal a menu enabled twice would grant one
  // claim twice. An id of 0 means none is held.
  if (dailyRewards && claimListener_ != 0)
    dailyRewards->onClaimPrize.RemoveListener(claimListener_);
  claimListener_ = 0;
}

void MainMenu::Start() {
  // OnEnable has already used the flag. It is static and outlives the scene, so left set it would
  // send the next menu load to a level list again.
  nextbtn = false;
  engine::Application::SetKeepScreenOn(true);
  AdsIds_Korvel::isAdsOn();
  engine::Time::SetTimeScale(1.0f);
  engine::AudioListener::SetVolume(1.0f);
  ShowCoins();
  SeedSoundSetting();
  // The stored switch doubles as the volume, 0 for silence and 1 for full, so it has to be read
  // after the seeding above.
  engine::AudioListener::SetVolume(static_cast<float>(PlayerPrefs::GetInt(PrefKeys::Sound)));
  PlayerPrefs::SetInt(PrefKeys::SceneNo, 1);
  PlayerPrefs::SetInt(PrefKeys::WatchAd, 0);
  PlayerPrefs::SetInt(PrefKeys::WatchAdVehicle, 0);
  PlayerPrefs::SetInt(PrefKeys::DoubleReward, 0);
}

void MainMenu::Update() {
  // Polling each frame lets a change to the stored total made by another class appear without a
  // notification.
  ShowCoins();
}

void MainMenu::ShowCoins() {
  coins = PlayerPrefs::GetInt(PrefKeys::Coins);
  if (coinsText) coinsText->SetText(std::to_string(coins));
}

void MainMenu::SetTutorial(int index, bool active) const {
  // Callers pass 0 to 2 and must not pass a negative index; a list with fewer hints just shows
  // fewer.
  if (index < static_cast<int>(Tutorial.size())) SetActive(Tutorial[index], active);
}

void MainMenu::Play() {
  // The ad is optional: with InterVal off or either instance absent, the panels change just the
  // same.
  if (RemoteConfigHolder::instance && RemoteConfigHolder::instance->InterVal &&
      PardoAdsManager::instance) {
    PardoAdsManager::instance->showInterstitialAd();
  }
  SetActive(modePanel, true);
  SetActive(mainPanel, false);
  if (TutorialRunning()) {
    SetTutorial(0, false);
    SetTutorial(1, true);
  }
  Data_Korvel::SendGameOpen("Game Play");
  SoundManager::Click();
}

void MainMenu::SelectMode(int i) {
  PlayerPrefs::SetInt(PrefKeys::Mode, i);
  switch (PlayerPrefs::GetInt(PrefKeys::Mode)) {
    case 0:
      // Each known mode sets kidsmode afresh, since OnEnable and LevelSelection::Back choose their
      // panels by it.
      kidsmode = false;
      SetActive(vehicleSelectionPanel, true);
      Data_Korvel::SendCustomEvent("Challenge Mode");
      SetActive(modePanel, false);
      // The hints advance as a chain: OnEnable shows 0, Play swaps it for 1, and choosing mode 0
      // swaps that for 2. The other modes leave hint 1 as it is.
      if (TutorialRunning()) {
        SetTutorial(1, false);
        SetTutorial(2, true);
      }
      break;
    case 1:
      kidsmode = false;
      SetActive(vehicleSelectionPanel, true);
      Data_Korvel::SendCustomEvent("Free Mode");
      SetActive(modePanel, false);
      break;
    case 2:
      kidsmode = true;
      // Kids mode goes straight to its level list, without the vehicle selection that the other
      // modes open first.
      SetActive(kidsLevelSelection, true);
      Data_Korvel::SendCustomEvent("Kids Mode");
      SetActive(modePanel, false);
      break;
    case 3:
      kidsmode = false;
      SetActive(vehicleSelectionPanel, true);
      Data_Korvel::SendCustomEvent("Muliplayer Mode");
      SetActive(modePanel, false);
      break;
    default:
      break;
  }
  SoundManager::Click();
}

void MainMenu::OpenBikesPanel() {
  SetActive(modePanel, false);
  SetActive(vehicleSelectionPanel, true);
  SoundManager::Click();
}

void MainMenu::BackFromMenu() {
  SetActive(modePanel, false);
  SetActive(mainPanel, true);
  SoundManager::Click();
}

void MainMenu::BackFromMode() {
  SetActive(mainPanel, true);
  SetActive(modePanel, false);
  SoundManager::Click();
}

void MainMenu::OpenStore() {
  SetActive(storePanel, true);
  SoundManager::Click();
}

void MainMenu::OpenSettings() {
  SetActive(settingsPanel, true);
  SoundManager::Click();
}

void MainMenu::CloseSettings() {
  SetActive(settingsPanel, false);
  SoundManager::Click();
}

void MainMenu::dailyreward() {
  SetActive(dailyrewardp, true);
}

void MainMenu::RewardDouble() {
  // Nothing is paid here; the grant comes back through the callback that Awake registered under
  // this same code.
  RewardedAdsController::Request(RewardedAdCode::kDailyRewardDouble);
}

void MainMenu::OpenLink(const std::string& url) const {
  // OpenURL has logged why; the player sees that the press was heard.
  if (!engine::Application::OpenURL(url) && linkNotice) linkNotice->SetActive(true);
}

void MainMenu::RateUs() {
  OpenLink("market://details?id=" + engine::Application::identifier());
  SoundManager::Click();
}

void MainMenu::MoreGame() {
  OpenLink(engine::BuildSettings::GetString("menu.moreGamesUrl"));
  SoundManager::Click();
}

void MainMenu::Promote(int slot) {
  // Slot 1 reads the build settings "menu.promoted1.title" and "menu.promoted1.id". The event is
  // sent before the link is opened, so a press is reported even when the opening fails.
  const std::string base = "menu.promoted" + std::to_string(slot);
  Data_Korvel::SendCrossPromo(slot, engine::BuildSettings::GetString(base + ".title"));
  OpenLink("market://details?id=" + engine::BuildSettings::GetString(base + ".id"));
}

void MainMenu::AD1() {
  Promote(1);
}

void MainMenu::AD2() {
  Promote(2);
}

void MainMenu::privacypolicybtn() {
  OpenLink(engine::BuildSettings::GetString("menu.privacyUrl"));
  SoundManager::Click();
}

void MainMenu::privacypolicyaccept() {
  SoundManager::Click();
  PlayerPrefs::SetInt(PrefKeys::PrivacyPolicy, 1);
  SetActive(privacypolicy, false);
  SetTutorial(0, true);
}

void MainMenu::EXIT() {
  SoundManager::Click();
  engine::Application::Quit();
}

void MainMenu::OnClaimPrizeDailyRewards(int day) {
  // Kept for days without coins too, so that a double always refers to the latest claim and not to
  // an earlier, better paid day.
  currentday = day;
  if (const int amount = DailyCoins(day); amount > 0) {
    coins = GrantCoins(amount);
    if (coinsText) coinsText->SetText(std::to_string(coins));
  }
  switch (day) {
    case 2:
      // Unlocks are stored as 1 under a key for each vehicle, so granting the same day again
      // changes nothing here.
      PlayerPrefs::SetInt(PrefKeys::VehicleUnlocked(3), 1);
      break;
    case 6:
      PlayerPrefs::SetInt(PrefKeys::VehicleUnlocked(15), 1);
      break;
    case 7:
      PlayerPrefs::SetInt(PrefKeys::VehicleUnlocked(17), 1);
      PlayerPrefs::SetInt(PrefKeys::VehicleUnlocked(18), 1);
      break;
    default:
      break;
  }
}

void MainMenu::RewardDoubleDone() {
  // With currentday at 0 the amount is 0 and no coins are granted, but the volume is still set and
  // the panel still closes.
  if (const int amount = DailyDoubleCoins(currentday); amount > 0) coins = GrantCoins(amount);
  // One double per claim: reopening the panel and watching again must not pay the day again.
  currentday = 0;
  RewardedGrantVolume();
  SetActive(dailyrewardp, false);
}

}  // namespace game
