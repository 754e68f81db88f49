#pragma once

#include <string>

#include "scenes/level/LevelData.h"

namespace game {

/// Chains, patches, props and a route belong to the free map, on its ground.
std::string CheckMapKeys(const LevelData& level);

/// The free map's own checks: its chains' starts, the ground patches and props (on the ground,
/// off the roads), the route, roads of
/// different chains running into each other, and that every car offer and the end marker can
/// be driven to from the start. Empty when all is well; a level without ground passes.
std::string CheckMap(const LevelData& level);

}  // namespace game
