#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/TrackBuilder.h"
#include "scenes/level/TrackGeometry.h"
#include "scenes/level/TrackPath.h"

namespace game {

/// What one update of the preview rebuilt.
struct PreviewRebuild {
  int segments = 0;    ///< segment roads built afresh (the others were kept)
  bool world = false;  ///< the sky, the world below and the free map's ground
};

/// A segment of a chain, as the editor names it.
struct SegmentRef {
  int chain = 0;  ///< 0: the level's "segments"; 1…: the free map's chains
  int segment = 0;
  friend bool operator==(const SegmentRef&, const SegmentRef&) = default;
};

/// The editor's 3D view of a level. Roads are built as the game builds them, one object per
/// segment, and an update rebuilds only the segments whose road changed, so a tweak late in a
/// long level costs one segment. Items, the world below and the look follow the level too.
/// The overlays (PreviewOverlays) read the laid-out chains from here.
class TrackPreview final : public engine::Component {
 public:
  /// Brings the view up to date with `level`. A chain whose layout is not finite (a value the
  /// checks will name) keeps its last good road.
  PreviewRebuild Show(const LevelData& level);

  /// The level last shown and its chains as laid out (chain 0 first).
  const LevelData& level() const { return level_; }
  const std::vector<std::vector<TrackFrame>>& chains() const { return chains_; }

  /// The segment whose road holds `object` (a collider hit by a ray), if any.
  std::optional<SegmentRef> SegmentOf(const engine::GameObject& object) const;
  /// Boxes around a segment's road, an item, and the whole track, for framing.
  engine::Bounds SegmentBounds(SegmentRef segment) const;
  engine::Bounds ItemBounds(int chain, int item) const;
  engine::Bounds TrackBounds() const;
  /// The frames of one segment (with the boundary frame it starts from).
  std::vector<TrackFrame> SegmentFrames(SegmentRef segment) const;

  /// The road object of a segment (nullptr when none was built), for tests.
  engine::GameObject* SegmentObject(SegmentRef segment) const;

 private:
  struct BuiltSegment {
    std::vector<TrackFrame> frames;  // the inputs the road was built from
    SegmentKind kind = SegmentKind::Straight;
    float pillarFloor = 0.0f;
    int palette = 0;
    engine::Handle<engine::GameObject> object;
  };
  struct WorldKey {
    std::string world, look;
    int mode = 0;
    float groundSize = 0.0f;
    WorldArea area;
    std::vector<float> shapes;  // patches and props, flattened
  };

  void ApplyLook(const LevelData& level);
  bool RebuildWorld(const LevelData& level, const TrackFooting& footing);
  int RebuildChain(const LevelData& level, std::size_t chain, float pillarFloor);
  void RebuildItems(const LevelData& level);

  LevelData level_;
  std::vector<std::vector<TrackFrame>> chains_;
  std::vector<std::vector<BuiltSegment>> built_;
  TrackPalette palette_;
  int paletteGeneration_ = 0;
  std::string paletteLook_;
  int paletteMode_ = -1;
  std::optional<WorldKey> worldKey_;
  engine::Handle<engine::GameObject> roads_, items_, world_, look_;
};

}  // namespace game
