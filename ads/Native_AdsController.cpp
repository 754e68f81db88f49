/*
 * Hides the native panel on each enable and sets the status to FirstCall on Awake; an unassigned
 * panel gives a warning instead.
 */
#include "ads/Native_AdsController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {

void Native_AdsController::Awake() {
  adStatus = AdStatus::FirstCall;
}

void Native_AdsController::OnEnable() {
  if (!nativePanel) {
    engine::Debug::LogWarning("NativeAds: the native panel is not assigned");
    return;
  }
  nativePanel->SetActive(false);
}

}  // namespace game
