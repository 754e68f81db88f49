#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"

namespace engine {
class AppOpenAd;
}

namespace game {

/// App-open advertisements: one when the game starts (remote switch "AppOpenNS") and one on
/// each return from the background (remote switch "AppOpenBG"), never right after the game
/// itself showed a full-screen advertisement. One instance, surviving scene loads.
class AdmobAppOpen : public engine::Component {
 public:
  /// The stand-in network's test unit for app-open ads.
  static constexpr std::string_view TEST_APPOPEN_AD_UNIT_ID = "test/app-open";
  /// A loaded ad is usable for less than this long.
  static constexpr std::chrono::hours kAdLifetime{4};

  /// Ad unit of the next load: the start-up unit until the first ad has been shown.
  std::string APPOPEN_AD_UNIT_ID;
  /// Ad unit of every load after the first ad has been shown.
  std::string APPOPEN_Background_AD_UNIT_ID;
  /// When false the component does nothing at all.
  bool sameinit = true;
  /// When true the start-up ad waits for the remote configuration (FirstRun).
  bool useRemoteConfig = true;

  static inline AdmobAppOpen* instance = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { instance = nullptr; });

  std::shared_ptr<engine::AppOpenAd> appOpenAd;
  /// True after the first successful load; never reset.
  bool isAppOpenAdLoaded = false;
  /// True while an app-open ad is on screen.
  bool isAppOpenAdShown = false;
  engine::Time::UtcClock::time_point appOpenAdLoadedTime{};
  /// App-open ads on return from the background are allowed.
  bool startAppopen = false;
  /// Loads use the test unit instead of APPOPEN_AD_UNIT_ID.
  bool isTesting = false;
  /// A load is due on the next frame.
  bool thread = false;
  /// A full-screen ad of the game was shown and the return from it is still to come.
  bool isshowingad = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  /// Called by the remote configuration after every fetch: starts the start-up sequence, or
  /// only allows ads on return from the background when the remote switch says no.
  void FirstRun();
  /// Logs "ShowADifAvailable" and shows the loaded ad if it is usable and none is on screen.
  void ShowAdIfAvailable();
  /// An ad is loaded and younger than four hours.
  bool IsAdAvailable() const;

 private:
  void LoadAd();
  void StartStartupSequence();
  engine::Sequence StartupSequence();
  void AttachHandlers(engine::AppOpenAd& ad);

  bool startupStarted_ = false;
};

}  // namespace game
