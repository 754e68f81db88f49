#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/TrackPath.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace game {

/// The palette of one level's track: road surfaces by purpose, rails, pillars.
struct TrackPalette {
  std::shared_ptr<engine::Material> road, ramp, bank, narrow, rail, pillar, wall;
};

/// The palette for a level: toy colours in kids mode, the look's tint elsewhere.
TrackPalette MakeTrackPalette(const LevelData& level);

/// Metres of centre line one collider piece covers at most; with the road's width this keeps
/// every piece well inside 100 m.
inline constexpr float kPieceLength = 50.0f;

/// Road slabs, rails, half-pipe walls and pillars, one object per piece under `root`; each piece
/// carries a static triangle-mesh collider (road top, rails, walls) on the "Track" layer, tagged
/// "Ground". Their meshes are then merged per material and square for drawing (the pieces keep
/// their colliders), and a night look puts lamps on the rails. `root` must hold nothing else
/// that draws yet. Returns the number of pieces.
int BuildTrackGeometry(const LevelData& level, const std::vector<TrackFrame>& frames,
                       const TrackPalette& palette, float pillarFloor, engine::Transform& root);

}  // namespace game
