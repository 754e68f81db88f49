#pragma once

#include "scenes/level/LevelData.h"

namespace engine {
class Transform;
}

namespace game {

/// The level's trees and rocks under `root`: low-poly shapes with a box collider each (tag
/// "Ground" on the rocks, which a car may climb; trees are plain obstacles), merged for drawing.
void BuildMapProps(const LevelData& level, engine::Transform& root);

}  // namespace game
