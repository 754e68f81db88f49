/*
 * Keeps a 3D view of an edited level current by comparing what its roads and world were built from
 * with what they would be built from now, and rebuilding what differs. Show lays out the chains,
 * settles the look and palette, then does the world, the segment roads and the items, because
 * these later steps read the palette, footing and chains set before them. Roads are compared
 * segment by segment, the world through one key, and items are built afresh each time. The query
 * methods answer from the chains and road objects the last Show left behind.
 */
#include "editor/ui/TrackPreview.h"

#include <algorithm>
#include <cmath>

#include "levelplay/TrackItemPrefabs.h"
#include "scenes/level/MapChains.h"
#include "scenes/level/MapProps.h"
#include "scenes/level/TerrainPatches.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

// The world below is rebuilt only when the track has moved this far past it, so a tweak does
// not rebuild the terrain; it reaches well past the track anyway.
constexpr float kWorldSlack = 40.0f;
// Half the side of the box that frames an item, which is therefore 6 across.
constexpr float kItemReach = 3.0f;

bool Same(const Vector3& a, const Vector3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Every field the road is built from (the autopilot's speed, nitro and lane are not); a
// difference in any rebuilds the segment.
bool SameFrame(const TrackFrame& a, const TrackFrame& b) {
  return Same(a.position, b.position) && Same(a.forward, b.forward) && Same(a.right, b.right) &&
         Same(a.up, b.up) && a.distance == b.distance && a.width == b.width &&
         a.segment == b.segment && a.gap == b.gap && a.rails == b.rails && a.wall == b.wall &&
         a.apart == b.apart;
}

// Passing both end iterators compares the lengths too, so a segment that gained or lost a frame
// counts as changed.
bool SameFrames(const std::vector<TrackFrame>& a, const std::vector<TrackFrame>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameFrame);
}

// NaN never equals itself, so a NaN position let through would make SameFrames fail on every
// update and rebuild that road each time.
bool Finite(const std::vector<TrackFrame>& frames) {
  return std::all_of(frames.begin(), frames.end(), [](const TrackFrame& f) {
    return std::isfinite(f.position.x) && std::isfinite(f.position.y) &&
           std::isfinite(f.position.z) && std::isfinite(f.right.x) && std::isfinite(f.up.y);
  });
}

// A segment's frames: the last frame of the one before (where its road starts) and its own.
std::vector<TrackFrame> FramesOf(const std::vector<TrackFrame>& chain, int segment) {
  std::vector<TrackFrame> frames;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (chain[i].segment != segment) continue;
    // The boundary frame closes the gap to the previous road: with frames of segments 0, 0, 1, 1,
    // segment 1 gets the last three. The chain's first segment has no frame before it.
    if (frames.empty() && i > 0) frames.push_back(chain[i - 1]);
    frames.push_back(chain[i]);
  }
  return frames;
}

// The comparison is with the area at the last build, not the last update, so small moves add up:
// an edge pushed out by 15 three times stays within 40 at 15 and 30 and triggers a rebuild at 45.
bool WithinSlack(const WorldArea& built, const WorldArea& now) {
  return std::abs(built.minX - now.minX) <= kWorldSlack &&
         std::abs(built.maxX - now.maxX) <= kWorldSlack &&
         std::abs(built.minZ - now.minZ) <= kWorldSlack &&
         std::abs(built.maxZ - now.maxZ) <= kWorldSlack &&
         std::abs(built.top - now.top) <= kWorldSlack;
}

// Flattens patches to eight numbers each and props to six, so that one vector comparison finds any
// edit. A field the builders read but this list lacks would not cause a rebuild.
std::vector<float> ShapesOf(const LevelData& level) {
  std::vector<float> shapes;
  for (const PatchSpec& p : level.patches) {
    shapes.insert(shapes.end(), {static_cast<float>(p.kind), p.position.x, p.position.y,
                                 p.position.z, p.heading, p.size.x, p.size.y, p.size.z});
  }
  for (const PropSpec& p : level.props) {
    shapes.insert(shapes.end(), {static_cast<float>(p.kind), p.position.x, p.position.y,
                                 p.position.z, p.heading, p.scale});
  }
  return shapes;
}

engine::Bounds BoundsOf(const std::vector<TrackFrame>& frames) {
  // The box starts at the first frame, since starting at the origin would stretch it there for a
  // track that lies elsewhere.
  engine::Bounds box(frames.empty() ? Vector3::zero() : frames.front().position, Vector3::zero());
  for (const TrackFrame& f : frames) {
    // Half the width plus half of apart reaches the outer edge: width 12 and apart 4 give 8 to
    // each side.
    const float half = f.width * 0.5f + f.apart * 0.5f;
    box.Encapsulate(f.position + f.right * half);
    box.Encapsulate(f.position - f.right * half);
  }
  return box;
}

GameObject& Child(const std::string& name, engine::Transform& parent) {
  GameObject& child = GameObject::Create(name);
  child.transform().SetParent(&parent, false);
  return child;
}

void Replace(engine::Handle<GameObject>& holder, const std::string& name,
             engine::Transform& parent) {
  if (holder) engine::Object::Destroy(holder.get());
  holder = Child(name, parent);
}

}  // namespace

PreviewRebuild TrackPreview::Show(const LevelData& level) {
  PreviewRebuild rebuilt;
  if (!roads_) roads_ = Child("Roads", transform());
  std::vector<std::vector<TrackFrame>> chains = LayOutChains(level);
  // A new palette raises the generation, which no built segment carries yet, so every road is
  // rebuilt with it even where its frames are unchanged.
  if (level.look != paletteLook_ || level.mode != paletteMode_) {
    ApplyLook(level);
    palette_ = MakeTrackPalette(level);
    paletteLook_ = level.look;
    paletteMode_ = level.mode;
    ++paletteGeneration_;
  }
  // A chain that does not lay out keeps what it showed.
  for (std::size_t c = 0; c < chains.size(); ++c) {
    // This must run while chains_ still holds the previous layout. A chain with no earlier layout
    // becomes empty.
    if (!Finite(chains[c])) chains[c] = c < chains_.size() ? chains_[c] : std::vector<TrackFrame>{};
  }
  level_ = level;
  chains_ = std::move(chains);
  const TrackFooting footing = FootingOf(level_, chains_.front());
  rebuilt.world = RebuildWorld(level_, footing);
  // Roads of chains that no longer exist are destroyed before the resize drops their handles;
  // otherwise they would stay in the scene with nothing here pointing to them.
  for (std::size_t c = chains_.size(); c < built_.size(); ++c) {
    for (BuiltSegment& gone : built_[c]) engine::Object::Destroy(gone.object.get());
  }
  built_.resize(chains_.size());
  for (std::size_t c = 0; c < chains_.size(); ++c) {
    // The pillar floor comes from the footing of chain 0 and is shared by all chains, so a change
    // in it rebuilds the segments of every chain.
    rebuilt.segments += RebuildChain(level_, c, footing.pillarFloor);
  }
  RebuildItems(level_);
  return rebuilt;
}

void TrackPreview::ApplyLook(const LevelData& level) {
  Replace(look_, "Look", transform());
  ApplyLevelLook(level, *look_);
}

// Returns false and leaves the old key in place when the world can stay; the key is replaced only
// together with the world, which keeps the slack measured from what was really built.
bool TrackPreview::RebuildWorld(const LevelData& level, const TrackFooting& footing) {
  WorldKey key{level.world,      level.look,    level.mode,
               level.groundSize, footing.world, ShapesOf(level)};
  if (worldKey_ && worldKey_->world == key.world && worldKey_->look == key.look &&
      worldKey_->mode == key.mode && worldKey_->groundSize == key.groundSize &&
      worldKey_->shapes == key.shapes && WithinSlack(worldKey_->area, key.area)) {
    return false;
  }
  Replace(world_, "World", transform());
  engine::Transform& root = world_->transform();
  BuildTerrainPatches(level, palette_, root);
  BuildMapProps(level, root);
  if (level.groundSize > 0.0f) BuildDrivableGround(level, root);
  BuildWorldBelow(level, footing.world, root);
  worldKey_ = std::move(key);
  return true;
}

// Segments are matched by index. Inserting one in the middle therefore compares each later segment
// with the road of its former neighbour, and those that differ are rebuilt.
int TrackPreview::RebuildChain(const LevelData& level, std::size_t chain, float pillarFloor) {
  const LevelData chainLevel = ChainAsLevel(level, chain);
  const std::vector<TrackFrame>& frames = chains_[chain];
  std::vector<BuiltSegment>& built = built_[chain];
  const std::size_t count = chainLevel.segments.size();
  for (std::size_t s = count; s < built.size(); ++s) engine::Object::Destroy(built[s].object.get());
  built.resize(count);
  int rebuilt = 0;
  for (std::size_t s = 0; s < count; ++s) {
    BuiltSegment next{FramesOf(frames, static_cast<int>(s)),
                      chainLevel.segments[s].kind,
                      pillarFloor,
                      paletteGeneration_,
                      {}};
    BuiltSegment& old = built[s];
    if (old.object && old.kind == next.kind && old.pillarFloor == next.pillarFloor &&
        old.palette == next.palette && SameFrames(old.frames, next.frames)) {
      continue;
    }
    if (old.object) engine::Object::Destroy(old.object.get());
    GameObject& road =
        Child("Segment " + std::to_string(chain) + "." + std::to_string(s), roads_->transform());
    // Geometry needs two frames to span. With fewer, the empty object is still stored, so the next
    // update with the same inputs finds it and skips the segment.
    if (next.frames.size() >= 2) {
      BuildTrackGeometry(chainLevel, next.frames, palette_, pillarFloor, road.transform());
    }
    next.object = road;
    old = std::move(next);
    ++rebuilt;
  }
  return rebuilt;
}

void TrackPreview::RebuildItems(const LevelData& level) {
  Replace(items_, "Preview Items", transform());
  for (std::size_t c = 0; c < chains_.size(); ++c) {
    const LevelData chainLevel = ChainAsLevel(level, c);
    const std::vector<TrackFrame>& frames = chains_[c];
    if (frames.empty()) continue;
    // Respawn volumes and catchers have no look of their own: the overlays show them.
    BuildChainItems(chainLevel, frames, items_->transform());
  }
}

// Items and the world hang from other parents than the roads, so an object among them matches no
// segment and gives nullopt.
std::optional<SegmentRef> TrackPreview::SegmentOf(const GameObject& object) const {
  for (std::size_t c = 0; c < built_.size(); ++c) {
    for (std::size_t s = 0; s < built_[c].size(); ++s) {
      const GameObject* road = built_[c][s].object.get();
      if (road && object.transform().IsChildOf(road->transform())) {
        return SegmentRef{static_cast<int>(c), static_cast<int>(s)};
      }
    }
  }
  return std::nullopt;
}

// An unknown chain gives an empty list, and so does an unknown segment, because no frame carries
// its index.
std::vector<TrackFrame> TrackPreview::SegmentFrames(SegmentRef segment) const {
  if (segment.chain < 0 || segment.chain >= static_cast<int>(chains_.size())) return {};
  return FramesOf(chains_[static_cast<std::size_t>(segment.chain)], segment.segment);
}

engine::Bounds TrackPreview::SegmentBounds(SegmentRef segment) const {
  return BoundsOf(SegmentFrames(segment));
}

// An index that no longer fits the level last shown falls back to the whole track, so the caller
// still has something to frame.
engine::Bounds TrackPreview::ItemBounds(int chain, int item) const {
  if (chain < 0 || chain >= static_cast<int>(chains_.size())) return TrackBounds();
  const LevelData chainLevel = ChainAsLevel(level_, static_cast<std::size_t>(chain));
  if (item < 0 || item >= static_cast<int>(chainLevel.items.size())) return TrackBounds();
  const ItemSpec& spec = chainLevel.items[static_cast<std::size_t>(item)];
  const Vector3 spot = ItemSpot(chainLevel, chains_[static_cast<std::size_t>(chain)], spec);
  return {spot, Vector3::one() * (2.0f * kItemReach)};
}

engine::Bounds TrackPreview::TrackBounds() const {
  engine::Bounds box = BoundsOf(chains_.empty() ? std::vector<TrackFrame>{} : chains_.front());
  for (std::size_t c = 1; c < chains_.size(); ++c) box.Encapsulate(BoundsOf(chains_[c]));
  return box;
}

// Looks in built_ rather than chains_, so an index beyond the built roads gives nullptr.
GameObject* TrackPreview::SegmentObject(SegmentRef segment) const {
  if (segment.chain < 0 || segment.chain >= static_cast<int>(built_.size())) return nullptr;
  const auto& chain = built_[static_cast<std::size_t>(segment.chain)];
  if (segment.segment < 0 || segment.segment >= static_cast<int>(chain.size())) return nullptr;
  return chain[static_cast<std::size_t>(segment.segment)].object.get();
}

}  // namespace game
