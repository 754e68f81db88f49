/*
 * Scales an offer to zero on enabling and again in every LateUpdate, so a scale set in between
 * does not last.
 */
#include "ads/RewardedOffer.h"

#include "ads/AdSettings.h"
#include "engine/core/GameObject.h"

namespace game {

void RewardedOffer::OnEnable() {
  Hide();
}

void RewardedOffer::LateUpdate() {
  Hide();
}

void RewardedOffer::Hide() {
  transform().SetLocalScale(engine::Vector3::zero());
}

engine::GameObject& HideWithoutAds(engine::GameObject& offer) {
  if (!AdsEnabled() && !offer.GetComponent<RewardedOffer>()) offer.AddComponent<RewardedOffer>();
  return offer;
}

}  // namespace game
