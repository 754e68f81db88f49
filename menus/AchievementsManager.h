#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// One entry of the achievements list.
struct Achievements {
  engine::Handle<engine::GameObject> claimButton;
  engine::Handle<engine::GameObject> claimedImage;
  engine::Handle<engine::GameObject> tick;
  /// Coins paid on claim.
  int reward = 0;
};

/// The achievements list: which entries wait to be claimed (with a badge while any does), and
/// the claims that pay their coins.
class AchievementsManager : public engine::Component {
 public:
  std::vector<Achievements> achievements;
  /// Shown while achievements wait to be claimed.
  engine::Handle<engine::GameObject> notification;
  bool canNotify = false;
  int achievementavailable = 0;

  void OnEnable() override;
  void ClaimAchievement(int i);
};

}  // namespace game
