/*
 * Sets up the base handler with its own files and update flag, hands downloaded lists on to
 * ReplaceDescriptor, and switches the close button and coin bar as the tile shows or hides.
 */
#include "crosspromo/SelfCrossPromotionHandler.h"

#include "engine/core/GameObject.h"

namespace game {

SelfCrossPromotionHandler::SelfCrossPromotionHandler()
    : CrossPromoHandler({"Halden_SelfCrossPromo.json", "SelfCrossPromo_", "SelfCrossPromo: "},
                        updatesChecked) {}

engine::Sequence SelfCrossPromotionHandler::updateMoreAppsPage(std::string text) {
  return ReplaceDescriptor(std::move(text));
}

engine::Sequence SelfCrossPromotionHandler::RunReplace(std::string text) {
  return updateMoreAppsPage(std::move(text));
}

void SelfCrossPromotionHandler::ShowTileFrame() {
  if (closeBtn) closeBtn->SetActive(true);
  if (coinsbar) coinsbar->SetActive(false);
}

void SelfCrossPromotionHandler::HideTileFrame(bool wasShown) {
  if (closeBtn) closeBtn->SetActive(false);
  // Without wasShown, a hide with nothing on display would switch on a coin bar that this tile had
  // not switched off.
  if (wasShown && coinsbar) coinsbar->SetActive(true);
}

}  // namespace game
