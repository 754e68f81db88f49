/*
 * Requests an interstitial when its object is enabled, depending on where in the game it sits.
 * OnEnable starts a connectivity check, and its answer arrives in OnConnectivity, which picks the
 * action from `adLocation` and the shared `adsCount`. The ad requests all end in
 * RequestInterstitial.
 */
#include "ads/Adscaller_Korvel.h"

#include <exception>
#include <string>

#include "ads/AdsIds_Korvel.h"
#include "ads/PardoAdsManager.h"
#include "common/PrefKeys.h"
#include "engine/core/Debug.h"
#include "engine/sdk/DeviceReachability.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/CheckInternetPing_Korvel.h"

namespace game {

void Adscaller_Korvel::OnEnable() {
  if (!engine::DeviceReachability::Reachable()) return;
  CheckInternetPing_Korvel* check = CheckInternetPing_Korvel::_instance;
  if (!check) return;
  // A busy check drops this request: this activation shows nothing.
  check->CheckInternetConnection(
      *this, [this](bool reachable, const PingProbe& ping) { OnConnectivity(reachable, ping); });
}

void Adscaller_Korvel::OnConnectivity(bool reachable, const PingProbe& /*ping*/) {
  if (!reachable) {
    // A slow or missing answer still gets an interstitial, whatever the location.
    ShowSelectionAd();
    return;
  }
  switch (adLocation) {
    case AdLocation::MainMenu:
      // The first visit is free of ads: with a count of 0 it only becomes 1, and the next visit
      // shows one. A Selection or GameEnd step in between also raises the count.
      if (AdsIds_Korvel::adsCount >= 1) {
        ShowMainMenuAd();
      } else {
        AdsIds_Korvel::adsCount = 1;
      }
      break;
    case AdLocation::Selection:
      AdsIds_Korvel::adsCount += 1;
      ShowSelectionAd();
      break;
    case AdLocation::Pause:
      ShowPauseAd();
      break;
    case AdLocation::GameEnd:
      // The end of a game shows nothing here; it stores the AdsShow preference and advances the
      // counter.
      engine::PlayerPrefs::SetInt(PrefKeys::AdsShow, 1);
      AdsIds_Korvel::adsCount += 1;
      break;
  }
}

void Adscaller_Korvel::RequestInterstitial() {
  // A standard exception from the manager is logged and goes no further, so it cannot disturb the
  // connectivity callback.
  try {
    if (PardoAdsManager::instance) PardoAdsManager::instance->showInterstitialAd();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Exception: ") + e.what());
  }
}

void Adscaller_Korvel::ShowMainMenuAd() {
  RequestInterstitial();
}

void Adscaller_Korvel::ShowSelectionAd() {
  RequestInterstitial();
}

void Adscaller_Korvel::ShowPauseAd() {
  RequestInterstitial();
}

}  // namespace game
