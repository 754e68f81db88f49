#pragma once

#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"

namespace game {

/// The single entry point for rewarded requests. It lives on an object that survives scene
/// loads; a later copy stays alive but is never used.
class RewardedAdsController : public engine::Component {
 public:
  static inline RewardedAdsController* Instance = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { Instance = nullptr; });

  void Awake() override;
  void OnDestroy() override;

  /// Shows a rewarded video through the mediation manager. Silent without network reachability
  /// or without a manager.
  void ShowRewardedAd();

  /// The convention of every offering button: store `code` in `GlobalConstant::watchvideo`, then
  /// ask `Instance` (if any) for a video.
  static void Request(int code);
};

}  // namespace game
