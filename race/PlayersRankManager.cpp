/*
 * Re-sorts the racer list each frame by the finish order and remaining distance kept in the racer
 * records, until the success flag allows one last sort.
 */
#include "race/PlayersRankManager.h"

#include <algorithm>

#include "common/GlobalConstant.h"
#include "race/UserInfo.h"

namespace game {

void PlayersRankManager::Update() {
  if (frozen_) return;
  // The deciding frame ranks once more, so the car that just crossed takes its crossing place.
  frozen_ = GlobalConstant::isGameSuccess;
  Rank();
}

void PlayersRankManager::Rank() {
  // Must come before the sort, whose comparison dereferences both handles unchecked.
  std::erase_if(AllPlayer, [](const engine::Handle<UserInfo>& racer) { return !racer; });
  std::stable_sort(AllPlayer.begin(), AllPlayer.end(),
                   [](const engine::Handle<UserInfo>& a, const engine::Handle<UserInfo>& b) {
                     const bool aCrossed = a->finishOrder >= 0;
                     const bool bCrossed = b->finishOrder >= 0;
                     // Distance cannot put a driving car ahead of a finished one: finish orders 1,
                     // −1, 0 sort to 0, 1, −1.
                     if (aCrossed != bCrossed) return aCrossed;
                     if (aCrossed) return a->finishOrder < b->finishOrder;
                     return a->_remainDistance < b->_remainDistance;
                   });
}

int PlayersRankManager::PlayerIndex() const {
  for (std::size_t i = 0; i < AllPlayer.size(); ++i) {
    // An object may have gone since the last ranking, so the handle is tested again.
    if (AllPlayer[i] && AllPlayer[i]->userType == UserInfo::UserType::Player) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace game
