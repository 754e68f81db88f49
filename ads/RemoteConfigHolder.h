#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"
#include "engine/sdk/RemoteConfigTypes.h"

namespace game {

/// Holder of the remote-configuration values: checks the service, hands it the defaults,
/// fetches once and tells the app-open component after the fetch, whatever its outcome. One
/// instance, surviving scene loads; until a fetch succeeds the start values below apply.
class RemoteConfigHolder : public engine::Component {
 public:
  static constexpr std::string_view kAppOpenNewSessionKey = "TMX447_appopen_newsession";
  static constexpr std::string_view kAppOpenBackgroundKey = "TMX447_appopen_background";
  static constexpr std::string_view kPlayInterstitialKey = "TMX447_play_interstitial";
  static constexpr std::string_view kInterstitialCountdownKey = "TMX447_interstitial_countdown";
  /// Seconds between timed interstitials unless the remote value says otherwise.
  static constexpr int kDefaultInterstitialCountdown = 60;

  static inline RemoteConfigHolder* instance = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { instance = nullptr; });

  engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;
  /// True once the defaults have been handed to the service.
  bool isInitialized = false;
  /// App-open advertisement at start-up.
  bool AppOpenNS = true;
  /// App-open advertisements on return from the background.
  bool AppOpenBG = true;
  /// Interstitial when Play is pressed in the main menu.
  bool InterVal = true;
  /// Period of the timed interstitial, held only (the countdown reads the key itself).
  double GPIntertimer = kDefaultInterstitialCountdown;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void DependenciesChecked(engine::DependencyStatus status);
  void InitializeRemoteConfig();
  void FetchDataAsync();
  void FetchComplete(const engine::TaskOutcome& outcome);
  void ReadValues();
};

}  // namespace game
