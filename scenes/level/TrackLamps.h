#pragma once

#include <vector>

#include "scenes/level/TrackPath.h"

namespace engine {
class Transform;
}

namespace game {

/// Metres of road between two lamps (they alternate sides).
inline constexpr float kLampSpacing = 32.0f;

/// Lamp posts on the rails of a night track: a dark post, a glowing head and a warm point
/// light over the road, every kLampSpacing metres on railed road, under a "Lamps" child of
/// `root`. Returns how many were placed.
int BuildTrackLamps(const std::vector<TrackFrame>& frames, engine::Transform& root);

}  // namespace game
