#pragma once

#include <vector>

#include "levelplay/CentreLine.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/TrackPath.h"

namespace game {

/// The line the autopilot drives: the main chain's centre line, or with a "route" its legs one
/// after the other (each chain start to end, straight across open ground between them and to
/// each "via" point). `chains` are the level's laid-out chains (LayOutChains).
CentreLine MakeRouteLine(const LevelData& level,
                         const std::vector<std::vector<TrackFrame>>& chains);

}  // namespace game
