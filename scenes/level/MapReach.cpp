#include "scenes/level/MapReach.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Road this close to y = 0 is at ground level: a car drives on and off it.
constexpr float kGroundLevel = 1.5f;
// Two roads meet where their surfaces lie this close in height.
constexpr float kStep = 1.0f;
// A thing stands on a road when it is this close above its surface.
constexpr float kAbove = 3.0f;

float FlatDistanceSq(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

float HalfWidth(const TrackFrame& f) {
  return 0.5f * (f.width + f.apart);
}

}  // namespace

MapReach::MapReach(const LevelData& level, const std::vector<std::vector<TrackFrame>>& chains)
    : level_(level), chains_(chains), reached_(chains.size(), false) {
  for (std::size_t c = 0; c < chains_.size(); ++c) {
    reached_[c] = std::any_of(chains_[c].begin(), chains_[c].end(), [this](const TrackFrame& f) {
      return !f.gap && f.position.y < kGroundLevel && OnGround(f.position);
    });
  }
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t c = 0; c < chains_.size(); ++c) {
      if (reached_[c]) continue;
      for (std::size_t other = 0; other < chains_.size() && !reached_[c]; ++other) {
        if (reached_[other] && ChainsMeet(c, other)) reached_[c] = grew = true;
      }
    }
  }
}

bool MapReach::OnGround(const engine::Vector3& spot) const {
  const float g = level_.groundSize;
  return g > 0.0f && spot.y < kGroundLevel && std::abs(spot.x - level_.origin.x) <= g &&
         std::abs(spot.z - level_.origin.z) <= g;
}

bool MapReach::ChainsMeet(std::size_t a, std::size_t b) const {
  // Only an elevated chain is still unreached, so only elevated road can join it.
  const auto elevated = [](const TrackFrame& f) {
    return !f.gap && f.position.y > kGroundLevel - kStep;
  };
  for (const TrackFrame& fa : chains_[a]) {
    if (!elevated(fa)) continue;
    for (const TrackFrame& fb : chains_[b]) {
      const float reach = HalfWidth(fa) + HalfWidth(fb);
      if (elevated(fb) && std::abs(fa.position.y - fb.position.y) < kStep &&
          FlatDistanceSq(fa.position, fb.position) < reach * reach) {
        return true;
      }
    }
  }
  return false;
}

bool MapReach::Reaches(const engine::Vector3& spot) const {
  if (OnGround(spot)) return true;
  for (std::size_t c = 0; c < chains_.size(); ++c) {
    if (!reached_[c]) continue;
    for (const TrackFrame& f : chains_[c]) {
      const float reach = HalfWidth(f) + 1.0f;
      const float above = spot.y - f.position.y;
      if (!f.gap && above > -0.5f && above < kAbove &&
          FlatDistanceSq(spot, f.position) < reach * reach) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace game
