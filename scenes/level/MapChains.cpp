/*
 * Presents each road of a level as a level of its own, so that layout and item placement need no
 * special case for further chains.
 */
#include "scenes/level/MapChains.h"

#include <cmath>

namespace game {

std::size_t ChainCount(const LevelData& level) {
  return 1 + level.chains.size();
}

LevelData ChainAsLevel(const LevelData& level, std::size_t chain) {
  LevelData view = level;
  view.chains.clear();
  view.patches.clear();
  view.route.clear();
  if (chain == 0) return view;
  // Further chains count from 1, so `chain` must be below ChainCount.
  const ChainSpec& spec = level.chains[chain - 1];
  view.origin = spec.origin;
  view.heading = spec.heading;
  // A width of zero or negative rails keep the level's own value.
  if (spec.width > 0.0f) view.width = spec.width;
  if (spec.rails >= 0) view.rails = spec.rails == 1;
  view.segments = spec.segments;
  view.items = spec.items;
  view.endAt = -1.0f;
  view.vehicleAt = 0.0f;
  view.startAt = 0.0f;
  view.introAt = 0.0f;
  return view;
}

std::string ChainPrefix(std::size_t chain) {
  return chain == 0 ? "" : "chain " + std::to_string(chain) + " ";
}

std::vector<std::vector<TrackFrame>> LayOutChains(const LevelData& level) {
  std::vector<std::vector<TrackFrame>> chains;
  for (std::size_t c = 0; c < ChainCount(level); ++c) {
    chains.push_back(LayOutTrack(ChainAsLevel(level, c)));
  }
  return chains;
}

engine::Vector3 ItemSpot(const LevelData& chainLevel, const std::vector<TrackFrame>& frames,
                         const ItemSpec& item) {
  if (item.placed) return item.position;
  const TrackFrame f = FrameAt(frames, item.at);
  engine::Vector3 spot = f.position + f.right * item.offset + f.up * item.height;
  // Beside the road the height counts from the ground: on a 10 m wide road at y = 12, offset 6 and
  // height 1 give y = 1, not 13.
  if (chainLevel.groundSize > 0.0f && std::abs(item.offset) > f.width * 0.5f) spot.y = item.height;
  return spot;
}

}  // namespace game
