/*
 * Gives three tile types one shared body on top of CrossPromoHandler. When a list has been
 * downloaded, the base calls RunReplace, which goes through updateNativeAds back to the base's
 * ReplaceDescriptor.
 */
#include "crosspromo/NativeAdsLinkHandler.h"

#include "engine/core/GameObject.h"

namespace game {

NativeAdsLinkHandler::NativeAdsLinkHandler(CrossPromoFiles files, bool& updatesChecked)
    : CrossPromoHandler(files, updatesChecked) {}

engine::Sequence NativeAdsLinkHandler::updateNativeAds(std::string text) {
  return ReplaceDescriptor(std::move(text));
}

engine::Sequence NativeAdsLinkHandler::RunReplace(std::string text) {
  return updateNativeAds(std::move(text));
}

void NativeAdsLinkHandler::ShowTileFrame() {
  if (closeButton) closeButton->SetActive(true);
}

void NativeAdsLinkHandler::HideTileFrame(bool /*wasShown*/) {
  if (closeButton) closeButton->SetActive(false);
}

// updatesChecked is this class's own static flag, so the three types look for updates
// independently; their file names differ too, which keeps stored lists and pictures apart.
GameLink2Handler::GameLink2Handler()
    : NativeAdsLinkHandler({"GameLink2_NativeAds.json", "Gamelink2NativeAds_", "NativeAds: "},
                           updatesChecked) {}

GameLink3Handler::GameLink3Handler()
    : NativeAdsLinkHandler({"GameLink3_NativeAds.json", "Gamelink3NativeAds_", "NativeAds: "},
                           updatesChecked) {}

IconLinkHandler::IconLinkHandler()
    : NativeAdsLinkHandler({"icon_Ads.json", "IconAds_", "NativeAds: "}, updatesChecked) {}

}  // namespace game
