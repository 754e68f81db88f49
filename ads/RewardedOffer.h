#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

/// Keeps a rewarded-video offer off screen in the edition without ads: scaled to zero it neither
/// draws nor takes clicks, whatever the screen's own logic shows or animates. Only added when ads
/// are off (HideWithoutAds), so the ad-driven game carries no cost for it.
class RewardedOffer : public engine::Component {
 public:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Hide();
};

/// Marks a button or panel that offers a rewarded video; returns it for chaining.
engine::GameObject& HideWithoutAds(engine::GameObject& offer);

}  // namespace game
