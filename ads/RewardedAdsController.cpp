/*
 * Passes rewarded video requests to the mediation manager. Request stores the reward code before
 * it asks for a video, so the code is in place when a reward arrives.
 */
#include "ads/RewardedAdsController.h"

#include "ads/PardoAdsManager.h"
#include "common/GlobalConstant.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/DeviceReachability.h"

namespace game {

void RewardedAdsController::Awake() {
  engine::GameObject::DontDestroyOnLoad(gameObject());
  // The first controller to wake keeps the role, and OnDestroy clears the pointer only for that
  // one, so destroying a later copy changes nothing.
  if (!Instance) Instance = this;
}

void RewardedAdsController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void RewardedAdsController::ShowRewardedAd() {
  if (!engine::DeviceReachability::Reachable() || !PardoAdsManager::instance) return;
  PardoAdsManager::instance->showRewardedVideoAd();
}

void RewardedAdsController::Request(int code) {
  GlobalConstant::watchvideo = code;
  if (Instance) Instance->ShowRewardedAd();
}

}  // namespace game
