#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector3.h"
#include "scenes/level/LevelData.h"

namespace game {

/// One face of a patch in the patch's own frame (x across, y up, z along its length, the centre
/// of its foot at the origin): corners in order around it and the side that faces out.
struct PatchFace {
  std::array<engine::Vector3, 4> corners;
  engine::Vector3 outward;
};

/// The faces of a patch: the surfaces a car drives on and the sides down to its foot. The same
/// faces make its look and its collider.
std::vector<PatchFace> PatchFaces(const PatchSpec& patch);

/// Height of the patch's surface above its foot at a point of its own frame, 0 off it; what the
/// faces describe, for tests and placing things on it.
float PatchHeightAt(const PatchSpec& patch, float x, float z);

}  // namespace game
