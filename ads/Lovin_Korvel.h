#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"

namespace game {

/// Receiver of the further interstitial network's event messages: an approved reward enters
/// the reward dispatch, a displayed interstitial or video sets the game's volume.
class Lovin_Korvel : public engine::Component {
 public:
  /// The network's SDK key (a setting, filled by `AdsIds_Korvel`; never logged).
  static inline std::string sdkKey;
  static inline bool rewardedAd = false;
  static inline bool simpleAd = false;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] {
    sdkKey.clear();
    rewardedAd = simpleAd = false;
  });

  /// Starts the network with `sdkKey` (when one is set) and listens to its messages.
  void Start() override;

  /// One event string of the network. Ignored without network reachability.
  void onNetworkEventReceived(const std::string& ev);
};

}  // namespace game
