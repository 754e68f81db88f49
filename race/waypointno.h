#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game {

/// Chooses the AI driver's first waypoint by the level being played.
class waypointno : public engine::Component {
 public:
  struct LevelData {
    int pointno = 0;  ///< the first waypoint on this level
  };
  std::vector<LevelData> leveldata;  ///< one per level index

  void Start() override;
};

}  // namespace game
