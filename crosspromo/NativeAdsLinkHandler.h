#pragma once

#include <string>
#include <utility>

#include "crosspromo/CrossPromoHandler.h"

#include "engine/core/StaticResets.h"

namespace game {

/// The shared body of the three native-style promotion tiles (log prefix "NativeAds: ").
class NativeAdsLinkHandler : public CrossPromoHandler {
 public:
  engine::Handle<engine::GameObject> closeButton;

  engine::Sequence updateNativeAds(std::string text);

 protected:
  NativeAdsLinkHandler(CrossPromoFiles files, bool& updatesChecked);
  engine::Sequence RunReplace(std::string text) override;
  void ShowTileFrame() override;
  void HideTileFrame(bool wasShown) override;
};

/// Promotion tile with its own list ("GameLink2_NativeAds.json").
class GameLink2Handler : public NativeAdsLinkHandler {
 public:
  static inline bool updatesChecked = false;
  static inline const bool staticsReset_ =
      engine::StaticResets::Add([] { updatesChecked = false; });
  GameLink2Handler();
};

/// Promotion tile with its own list ("GameLink3_NativeAds.json").
class GameLink3Handler : public NativeAdsLinkHandler {
 public:
  static inline bool updatesChecked = false;
  static inline const bool staticsReset_ =
      engine::StaticResets::Add([] { updatesChecked = false; });
  GameLink3Handler();
};

/// Promotion icon with its own list ("icon_Ads.json").
class IconLinkHandler : public NativeAdsLinkHandler {
 public:
  static inline bool updatesChecked = false;
  static inline const bool staticsReset_ =
      engine::StaticResets::Add([] { updatesChecked = false; });
  IconLinkHandler();
};

}  // namespace game
