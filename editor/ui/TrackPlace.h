#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "scenes/level/TrackPath.h"

namespace game {

/// A spot on a chain as the level file writes it: distance along the centre line and metres to
/// the right of it.
struct TrackPlace {
  float at = 0.0f;
  float offset = 0.0f;
};

/// The place on the road nearest to a world point (its height ignored where the road runs
/// level), so an item dragged in the 3D view lands where the pointer is.
TrackPlace NearestPlace(const std::vector<TrackFrame>& frames, const engine::Vector3& point);

}  // namespace game
