/*
 * Starts the interstitial network and sorts its text messages into two effects: an approved reward
 * goes to Data_Korvel::RewardedAdWatched, and the start of a display or video sets the listener
 * volume from the sound preference. Start subscribes the handler even when no key is set and
 * initialisation is skipped.
 */
#include "ads/Lovin_Korvel.h"

#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/sdk/DeviceReachability.h"
#include "engine/sdk/InterstitialNetworkSdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/Data_Korvel.h"

namespace game {

void Lovin_Korvel::Start() {
  engine::InterstitialNetworkSdk& sdk = engine::InterstitialNetworkSdk::Current();
  if (!sdkKey.empty()) sdk.Initialize(sdkKey);
  sdk.onNetworkEventReceived.Add(*this,
                                 [this](const std::string& ev) { onNetworkEventReceived(ev); });
}

void Lovin_Korvel::onNetworkEventReceived(const std::string& ev) {
  if (!engine::DeviceReachability::Reachable()) return;
  // The reward marker may stand anywhere in the message, so extra details around it do no harm,
  // while the display events below must match the whole string.
  if (ev.find(engine::InterstitialNetworkSdk::kRewardApproved) != std::string::npos) {
    engine::PlayerPrefs::SetString(PrefKeys::RewardedAdNote, "rewarded ad is called");
    Data_Korvel::RewardedAdWatched();
  }
  if (ev == engine::InterstitialNetworkSdk::kDisplayed ||
      ev == engine::InterstitialNetworkSdk::kVideoBegan) {
    engine::AudioListener::SetVolume(engine::PlayerPrefs::GetInt(PrefKeys::Sound) == 1 ? 0.5f
                                                                                       : 0.0f);
  }
}

}  // namespace game
