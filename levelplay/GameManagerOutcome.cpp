// The level controller's outcome sequences, coin count-ups and payouts.
#include <algorithm>
#include <cmath>

#include "ads/AdMob_Korvel.h"
#include "ads/RewardedAdCodes.h"
#include "ads/RewardedAdsController.h"
#include "cameras/camerroate.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sdk/DeviceReachability.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "levelplay/GameManager.h"
#include "levelplay/PersonalBest.h"
#include "services/Data_Korvel.h"

namespace game {

using engine::PlayerPrefs;

namespace {

void Show(const engine::Handle<engine::Text>& text, int value) {
  if (text) text->SetText(std::to_string(value));
}

// An achievement already claimed is not offered again. Before the claim, repeated calls just write
// the same 1.
void FlagAchievement(int achievement) {
  if (PlayerPrefs::GetInt(PrefKeys::AchievementClaimed(achievement)) == 0) {
    PlayerPrefs::SetInt(PrefKeys::AchievementAvailable(achievement), 1);
  }
}

}  // namespace

void SetListenerVolumeBySound() {
  engine::AudioListener::SetVolume(PlayerPrefs::GetInt(PrefKeys::Sound) == 1 ? 0.5f : 0.0f);
}

// Raises the stored count by at most one per call, and only for a level at or beyond it: with 5
// stored, finishing level 5 gives 6, while replaying level 3 leaves 5. The limit of 18 makes 19,
// the last career index, the highest value reached here. The count is returned either way, for the
// achievement checks.
int GameManager::Unlock() {
  const std::string key = PrefKeys::ModeLevelsUnlocked(currentMode);
  int unlocked = PlayerPrefs::GetInt(key);
  if (!playingFile && unlocked <= 18 && currentLevel >= unlocked) {
    unlocked += 1;
    PlayerPrefs::SetInt(key, unlocked);
  }
  return unlocked;
}

void GameManager::MissionComplete() {
  // isGameOver is the latch shared with MissionFail: whichever outcome comes first wins, and later
  // calls of either do nothing.
  if (isGameOver) return;
  isGameOver = true;
  // A replay's end is the replay's to show; it pays, unlocks and records nothing.
  if (GlobalConstant::replaying) return;
  SetActive(gameplayPanel, false);
  const int unlocked = Unlock();
  if (unlocked > 3) FlagAchievement(4);
  if (unlocked > 13) FlagAchievement(6);
  StartCoroutine(CompleteSequence());
}

engine::Sequence GameManager::CompleteSequence() {
  co_await waitHalfSec;
  co_await waitHalfSec;
  Show(rewardtex, levelreward);
  const int balance = PlayerPrefs::GetInt(PrefKeys::Coins);
  SetListenerVolumeBySound();
  CalculateGameTime();
  AdMob_Korvel::DestroyBanner();
  SetActive(missionCompletePanel, true);
  if (inAppReview) inAppReview->SetEnabled(true);
  GlobalConstant::levelcount += 1;
  Show(coinscollectreward, CollectCoins);
  // Seven rings and a level reward of 500 give 1200. The sum is kept in the field because
  // DoubleRewardDone grants the same amount later.
  doublereward = CollectCoins * 100 + levelreward;
  StartCoroutine(AddCoins(doublereward));
  levelEarning = balance;
  if (PlayerPrefs::GetInt(PrefKeys::AchievementClaimed(5)) == 0) {
    const int earnings = PlayerPrefs::GetInt(PrefKeys::GameEarnings) + levelEarning;
    PlayerPrefs::SetInt(PrefKeys::GameEarnings, earnings);
    if (earnings > 49999) PlayerPrefs::SetInt(PrefKeys::AchievementAvailable(5), 1);
  }
  // Measures time used, not time left: a limit of 180 with 95 remaining is 85 s, which earns the
  // flag.
  if (totalTime - TimeLeft() <= 100.0f) FlagAchievement(0);
  if (auto* best = GetComponent<PersonalBest>()) best->Finished(totalTime - TimeLeft());
}

void GameManager::MissionFail(FailCause cause) {
  // Repeats the check in MissionFail() because the cause is stored before that call. Without it, a
  // second crash during FailSequence's opening wait would change the words on the screen.
  if (isGameOver) return;
  failCause_ = cause;
  MissionFail();
}

const char* GameManager::FailCauseWords(FailCause cause) {
  switch (cause) {
    case FailCause::Hurdle:
      return "YOU CRASHED INTO A HURDLE";
    case FailCause::BrokeApart:
      return "YOUR CAR BROKE APART";
    case FailCause::Blast:
      return "YOUR CAR WAS BLOWN UP";
    case FailCause::TimeOut:
      return "YOU RAN OUT OF TIME";
    case FailCause::FreeRideEnd:
      return "YOU REACHED THE END";
    // Leaves the switch for the final return, so a value outside the enum gets these words too.
    case FailCause::LeftTrack:
      break;
  }
  return "YOUR CAR LEFT THE TRACK";
}

void GameManager::MissionFail() {
  if (isGameOver) return;
  isGameOver = true;
  // Unlike gameover, which Update clears on a win, failed_ is not reset by the outcome code, and
  // it blocks Update's win branch.
  failed_ = true;
  gameover = true;
  if (GlobalConstant::replaying) return;
  SetActive(gameplayPanel, false);
  // A revive offer still up would let a late grant hide the fail screen.
  SetActive(WatchVideoAdPanel, false);
  StartCoroutine(FailSequence());
}

engine::Sequence GameManager::FailSequence() {
  co_await engine::WaitForSeconds{1.0f};
  SetListenerVolumeBySound();
  AdMob_Korvel::DestroyBanner();
  if (failCauseText) failCauseText->SetText(FailCauseWords(failCause_));
  SetActive(missionFailPanel, true);
  CalculateGameTime();
  Show(levelfailcoin, CollectCoins);
  // The reason sent comes from the clock and not from failCause_, so a fail with time left is
  // reported with the second text whatever its cause.
  const char* reason = TimeLeft() < 0.0f ? "Time Over" : "Vehicle Down From Track";
  engine::Debug::Log(std::string("GameManager: level failed: ") + reason);
  Data_Korvel::SendFailEvent(currentLevel, reason, currentMode);
  StartCoroutine(AddCoins1(CollectCoins * 100));
}

// Splits the amount into equal whole steps and adds the remainder at the end, so the shown total
// is exact: 1250 in 20 steps is 62 each, 1240, plus a rest of 10. At 0.05 s a step that takes
// about 1 s. With no steps the whole amount is the rest. tempMoney is not reset, so a second
// count-up continues from the first one's total.
engine::Sequence GameManager::CountUp(int amount, TextRef text) {
  const int n = numOfiteration;
  const int step = n > 0 ? amount / n : 0;
  const int rest = amount - step * n;
  if (coinsSource) coinsSource->Play();
  for (int i = 0; i < n; ++i) {
    tempMoney += step;
    Show(text, tempMoney);
    co_await engine::WaitForSeconds{rate};
  }
  tempMoney += rest;
  Show(text, tempMoney);
  if (coinsSource) coinsSource->Stop();
}

engine::Sequence GameManager::AddCoins(int amount) {
  engine::Sequence count = CountUp(amount, totallevelsreward);
  co_await count;
  const int balance = GrantCoins(levelreward);
  engine::Debug::Log("GameManager: level complete, coins " + std::to_string(balance));
  Data_Korvel::SendCompleteEvent(currentLevel, balance, currentVehicle, currentMode);
  // The buttons appear 2.5 s after the payout, once the count-up has finished.
  Invoke("btndelay", 2.5f);
}

// Only shows the count on the fail screen; it grants nothing.
engine::Sequence GameManager::AddCoins1(int amount) {
  engine::Sequence count = CountUp(amount, levelfailtotalcoin);
  co_await count;
}

engine::Sequence GameManager::AddCoins2(int amount) {
  SetActive(button[2], false);
  const int n = numOfiteration;
  conut = n > 0 ? amount / n : 0;
  reminder = amount - conut * n;
  // Display only, since DoubleRewardDone has already credited the coins. It runs on from the total
  // AddCoins reached: 1200 becomes 2400.
  engine::Sequence count = CountUp(amount, totallevelsreward);
  co_await count;
}

void GameManager::btndelay() {
  for (const auto& b : button) SetActive(b, true);
}

void GameManager::blasteffect() {
  if (win) return;
  // Marks the loss at once, but isGameOver is latched only when MissionFail runs 3 s later.
  gameover = true;
  SetActive(gameplayPanel, false);
  // The count is checked first because child 0, switched on here, has to exist before it is
  // fetched.
  if (vehicleObj && vehicleObj->transform().childCount() > 0) {
    vehicleObj->transform().GetChild(0)->gameObject().SetActive(true);
  }
  // The stunt camera may be gone (a stunt zone destroyed it); the fail still follows.
  if (camerroate) {
    if (auto* orbit = camerroate->GetComponent<game::camerroate>()) orbit->Player = vehicleObj;
    camerroate->SetActive(true);
  }
  // Stored directly because the delayed call takes no cause. If an outcome is already latched, its
  // own cause must stay for FailSequence to read.
  if (!isGameOver) failCause_ = FailCause::Blast;
  Invoke("MissionFail", 3.0f);
}

void GameManager::CalculateGameTime() {
  if (!PlayerPrefs::IsOpen()) return;  // the process is ending after the store closed
  // Only the seconds not yet counted in this process: outcomes and the controller's end each
  // add what passed since the last update, not the whole time since start again.
  const long long seconds = static_cast<long long>(std::floor(engine::Time::timeAsDouble()));
  if (GlobalConstant::replaying) {
    // Moves the mark forward without storing anything, so a later call does not count the replay:
    // with the mark at 100, a replay ending at 160 and a call at 200 add only 40.
    countedGameSeconds_ = std::max(countedGameSeconds_, seconds);  // watching is not playing
    return;
  }
  if (seconds > countedGameSeconds_) {
    // Calls at 95.7 s and then 140.2 s add 95 and 45, together the 140 whole seconds played.
    const long long added = seconds - countedGameSeconds_;
    countedGameSeconds_ = seconds;
    PlayerPrefs::SetInt(PrefKeys::GameTime,
                        PlayerPrefs::GetInt(PrefKeys::GameTime) + static_cast<int>(added));
  }
  const int gameTime = PlayerPrefs::GetInt(PrefKeys::GameTime);
  if (gameTime >= 600) FlagAchievement(1);
  if (gameTime >= 1200) FlagAchievement(3);
}

// Rewarded offers.

void GameManager::BuyCoinPack1() {
  RewardedAdsController::Request(RewardedAdCode::kLevelCoins);
  // The three stored offer flags exclude one another: the requested offer's is 1 and the other two
  // are cleared. DoubleReward does the same for its own.
  PlayerPrefs::SetInt(PrefKeys::GameOverReward, 1);
  PlayerPrefs::SetInt(PrefKeys::DoubleReward, 0);
  PlayerPrefs::SetInt(PrefKeys::WatchVideoAdToNewCar, 0);
}

void GameManager::RewardUser() {
  const int balance = GrantCoins(500);
  Show(coinsText, balance);
  PlayerPrefs::SetInt(PrefKeys::GameOverReward, 0);
  SetListenerVolumeBySound();
}

void GameManager::DoubleReward() {
  // Offline the request is dropped before any flag or counter changes, so the player can simply
  // try again.
  if (!engine::DeviceReachability::Reachable()) return;
  PlayerPrefs::SetInt(PrefKeys::DoubleReward, 1);
  PlayerPrefs::SetInt(PrefKeys::GameOverReward, 0);
  PlayerPrefs::SetInt(PrefKeys::WatchVideoAdToNewCar, 0);
  GlobalConstant::doublerewaredad += 1;
  Data_Korvel::SendDoubleReward(GlobalConstant::doublerewaredad, "Clik On Double Reward");
  RewardedAdsController::Request(RewardedAdCode::kDoubleReward);
  Data_Korvel::SendCustomEvent("Double Reward");
}

void GameManager::DoubleRewardDone() {
  SetActive(button[2], false);
  PlayerPrefs::SetInt(PrefKeys::DoubleReward, 0);
  SetListenerVolumeBySound();
  // Credited now, so leaving during the count-up keeps the coins the video earned.
  money = GrantCoins(doublereward);
  StartCoroutine(AddCoins2(doublereward));
}

}  // namespace game
