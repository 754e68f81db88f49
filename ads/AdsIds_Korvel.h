#pragma once

#include <string>

#include "ads/BannerTypes.h"
#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"

namespace game {

/// Holds the advertising identifiers entered for the build and the process-wide advertising
/// switches read from the engine's remote settings; hands the identifiers to the ad wrappers
/// when it is created. Must be created before the wrappers use their identifiers.
class AdsIds_Korvel : public engine::Component {
 public:
  BannerPosition bannerPosition = BannerPosition::Top;
  BannerSize bannerSize = BannerSize::SmartBanner;
  std::string adAppId;
  std::string adMobBanner;
  std::string adMobInterstitial;
  std::string adMobRewarded;
  std::string adMobNative;
  std::string extraNetworkSdkKey;
  /// Not passed on.
  std::string videoNetworkId;

  // Remote switches; of these only BannerView and adsCount are consulted by other components.
  static inline bool AdsOn = true;
  static inline bool StaticAds = true;
  static inline bool BannerView = true;
  static inline bool CB_Promotion = false;
  static inline bool startAd = false;
  /// Interstitial sequence counter of `Adscaller_Korvel`.
  static inline int adsCount = 0;
  static inline int AdPriority0 = 0;
  static inline int AdPriority1 = 1;
  static inline int AdPriority2 = 2;
  static inline int AdPriority3 = 3;
  static inline int AdPriority4 = 4;

  void Awake() override;

  /// Re-reads "AdsOn" and "StaticAds" from the remote settings (default true).
  static void isAdsOn();

  /// Back to the process-start values; tests only.
  static void ResetForTests();
  static inline const bool staticsReset_ = engine::StaticResets::Add(&AdsIds_Korvel::ResetForTests);

 private:
  static void ResetPriorities();
  void CopyToWrappers() const;
};

}  // namespace game
