#pragma once

#include "scenes/level/LevelData.h"
#include "scenes/level/TrackGeometry.h"

namespace engine {
class Transform;
}

namespace game {

/// The level's ground patches under `root`: each one object at its place with a static
/// triangle-mesh collider on the "Track" layer, tagged "Ground", drawn in the ramp colours
/// (ramps, tables) or the wall colours (bowls, half-pipes), merged for drawing.
void BuildTerrainPatches(const LevelData& level, const TrackPalette& palette,
                         engine::Transform& root);

}  // namespace game
