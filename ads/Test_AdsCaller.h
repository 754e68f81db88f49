#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"

namespace game {

class Native_AdsController;

/// Diagnostic buttons of the advertising test panel.
class Test_AdsCaller : public engine::Component {
 public:
  engine::Handle<Native_AdsController> native_AdsController;
  /// Not used.
  static inline Test_AdsCaller* Insatance = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { Insatance = nullptr; });

  void NativeAdsCall();
  void BannerRequest();
  void AdmobRewardedVideo();
};

}  // namespace game
