#pragma once

#include "engine/math/Vector3.h"
#include "scenes/level/LevelData.h"

namespace engine {
class Transform;
}

namespace game {

/// The area a level's world must cover (track bounds on the ground plane) and its level.
struct WorldArea {
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  float top = 0;  ///< highest the world may reach (well under the track and its catchers)
};

/// The scenery far below the track: rolling hills, islands in the sea, a desert canyon, a city
/// or snow peaks, as the level's `world` says; visual only, fading into the fog.
void BuildWorldBelow(const LevelData& level, const WorldArea& area, engine::Transform& root);

/// A drivable ground at y = 0 for the free map: 100 m tiles with colliders, tagged "Ground".
void BuildDrivableGround(const LevelData& level, engine::Transform& root);

}  // namespace game
