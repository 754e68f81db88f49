#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/TrackPath.h"

namespace game {

/// Roads of a level: chain 0 is "segments", chains 1… are the free map's "chains".
std::size_t ChainCount(const LevelData& level);

/// The level as one chain sees it: that chain's start, width, rails, segments and items, with
/// the level's other settings, so every track routine lays out, checks and builds it as it would
/// the main road. Chain 0 is the level without its further chains, patches and route.
LevelData ChainAsLevel(const LevelData& level, std::size_t chain);

/// "" for chain 0 and "chain N " for the others, to prefix messages.
std::string ChainPrefix(std::size_t chain);

/// The frames of every chain, in chain order.
std::vector<std::vector<TrackFrame>> LayOutChains(const LevelData& level);

/// Where an item of a chain stands in the world: placed items at their position (y above the
/// ground), the others on the chain's road (off the road of a map with ground: on the ground).
engine::Vector3 ItemSpot(const LevelData& chainLevel, const std::vector<TrackFrame>& frames,
                         const ItemSpec& item);

}  // namespace game
