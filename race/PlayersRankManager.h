#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class UserInfo;

/// Keeps every racer in rank order until the race is decided, then keeps that order.
class PlayersRankManager : public engine::Component {
 public:
  /// The racers, first place first.
  std::vector<engine::Handle<UserInfo>> AllPlayer;

  void Update() override;
  /// Bound in the scene data; the ranking sorts itself every frame.
  void SortList() {}

  /// Racers that have crossed the finish line first, in crossing order; the rest by distance to
  /// the finish point. Stable: racers that compare equal keep their order. Racers whose object
  /// is gone leave the list.
  void Rank();
  /// Index of the first player racer, or −1.
  int PlayerIndex() const;

 private:
  bool frozen_ = false;
};

}  // namespace game
