#pragma once

#include <string>
#include <utility>

#include "crosspromo/CrossPromoHandler.h"

#include "engine/core/StaticResets.h"

namespace game {

/// The main menu's promotion tile; hides the coin bar it covers while shown.
class SelfCrossPromotionHandler : public CrossPromoHandler {
 public:
  static inline bool updatesChecked = false;
  static inline const bool staticsReset_ =
      engine::StaticResets::Add([] { updatesChecked = false; });
  engine::Handle<engine::GameObject> closeBtn;
  engine::Handle<engine::GameObject> coinsbar;

  SelfCrossPromotionHandler();
  engine::Sequence updateMoreAppsPage(std::string text);

 protected:
  engine::Sequence RunReplace(std::string text) override;
  void ShowTileFrame() override;
  void HideTileFrame(bool wasShown) override;
};

}  // namespace game
