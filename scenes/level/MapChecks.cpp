/*
 * Looks for the first problem in a free map and returns it as a message, with an empty string for
 * none. CheckMap runs the checks that need only the level's numbers first, then lays out the
 * chains once and shares those frames among the checks on crossings, footprints, reach and the
 * route's end. The order matters: the route's chain numbers are checked before a line is built
 * from them, and CheckReach supplies the end marker's position that the last check measures
 * against. Each check stops at its first finding, so one message may hide others.
 */
#include "scenes/level/MapChecks.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "scenes/level/MapChains.h"
#include "scenes/level/MapReach.h"
#include "scenes/level/RouteLine.h"

namespace game {

namespace {

// The route ends at the end marker: its last metres pass within this of it.
constexpr float kRouteEndReach = 25.0f;

// %g drops trailing zeros and keeps six significant digits, so 12.5f reads "12.5" and 20.0f reads
// "20".
std::string Num(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// groundSize is half the side of the square around the level's origin: with 500, x may lie up to
// 500 m either way, edge included. Height is not looked at here.
bool OnGround(const LevelData& level, float x, float z) {
  return std::abs(x - level.origin.x) <= level.groundSize &&
         std::abs(z - level.origin.z) <= level.groundSize;
}

std::string CheckPatch(const PatchSpec& patch, const std::string& where) {
  const engine::Vector3& s = patch.size;
  if (s.x < 2.0f || s.z < 2.0f) return where + " is narrower or shorter than 2 m";
  if (s.y > 20.0f) return where + " height " + Num(s.y) + " is over 20 m";
  // The radius must leave 4 m after four times the height plus 1.5 m. At height 3 that takes 13.5
  // m, so a diameter of 35 m just passes (17.5 - 13.5 = 4) and 34 m is refused.
  if (patch.kind == PatchKind::Bowl && s.x * 0.5f - 4.0f * s.y - 1.5f < 4.0f) {
    return where + " bowl is too deep for its diameter (its floor would vanish)";
  }
  // Both sides take their height plus 1.5 m from the width. At height 3 they use 9 m together, so
  // 13 m is the narrowest that passes.
  if (patch.kind == PatchKind::HalfPipe && s.x - 2.0f * (s.y + 1.5f) < 4.0f) {
    return where + " half-pipe is too high for its width (no floor left)";
  }
  return "";
}

std::string CheckRoute(const LevelData& level) {
  for (std::size_t i = 0; i < level.route.size(); ++i) {
    const RouteStep& step = level.route[i];
    const std::string where = "route step " + std::to_string(i);
    // ChainCount includes the main road, so with two further chains 0 to 2 are valid and 3 is
    // refused. The cast keeps the comparison signed; otherwise the negative number of a point step
    // would turn into a huge one and be refused here.
    if (step.chain >= static_cast<int>(ChainCount(level))) {
      return where + " names chain " + std::to_string(step.chain) + ", which does not exist";
    }
    if (step.chain < 0 && !OnGround(level, step.x, step.z)) return where + " is off the ground";
  }
  return "";
}

// Road of two chains crossing where at least one of them is off the ground, without room for a
// car between them: one runs into the other. Roads on the ground may meet: that is a junction.
std::string CheckChainsCross(const std::vector<std::vector<TrackFrame>>& chains) {
  constexpr float kHeadroom = 7.0f;
  for (std::size_t a = 0; a < chains.size(); ++a) {
    for (std::size_t b = a + 1; b < chains.size(); ++b) {
      // Taking every second frame of both chains leaves about a quarter of the pairs to compare.
      for (std::size_t i = 0; i < chains[a].size(); i += 2) {
        const TrackFrame& fa = chains[a][i];
        for (std::size_t j = 0; j < chains[b].size(); j += 2) {
          const TrackFrame& fb = chains[b][j];
          // The higher of the two decides: below 1.5 m both roads are at ground level and may form
          // a junction.
          if (fa.gap || fb.gap || std::max(fa.position.y, fb.position.y) < 1.5f) continue;
          const float dx = fa.position.x - fb.position.x, dz = fa.position.z - fb.position.z;
          // Half of both roads plus a 2 m margin: two 10 m roads with no `apart` count as
          // overlapping when their centres are under 12 m apart.
          const float reach = (fa.width + fa.apart + fb.width + fb.apart) * 0.5f + 2.0f;
          const float dy = std::abs(fa.position.y - fb.position.y);
          // Up to 1 m of height difference the roads join, and from 7 m up one passes over the
          // other. What lies between is a collision.
          if (dx * dx + dz * dz < reach * reach && dy > 1.0f && dy < kHeadroom) {
            return "chain " + std::to_string(b) + " at " + Num(fb.distance) +
                   " m runs into chain " + std::to_string(a) + " at " + Num(fa.distance) + " m";
          }
        }
      }
    }
  }
  return "";
}

/// The ground a patch or prop stands on, in its own turned frame.
struct Footprint {
  std::string name;  ///< "patch 3", "prop 12"
  engine::Vector3 centre;
  float heading = 0.0f;
  float halfX = 0.0f, halfZ = 0.0f;  ///< a rectangle, or a circle of radius halfX when `round`
  bool round = false;
  float top = 0.0f;  ///< how high it stands above its foot
};

std::vector<Footprint> Footprints(const LevelData& level) {
  std::vector<Footprint> footprints;
  for (std::size_t p = 0; p < level.patches.size(); ++p) {
    const PatchSpec& patch = level.patches[p];
    footprints.push_back({"patch " + std::to_string(p), patch.position, patch.heading,
                          0.5f * patch.size.x, 0.5f * patch.size.z, patch.kind == PatchKind::Bowl,
                          patch.size.y});
  }
  for (std::size_t p = 0; p < level.props.size(); ++p) {
    const PropSpec& prop = level.props[p];
    const bool tree = prop.kind == PropKind::Tree;
    // Size and height both grow with the scale: a tree of scale 2 covers a circle of radius 5 m
    // and stands 16 m tall.
    const float radius = (tree ? 2.5f : 1.6f) * prop.scale;
    footprints.push_back({"prop " + std::to_string(p), prop.position, prop.heading, radius, radius,
                          true, (tree ? 8.0f : 2.0f) * prop.scale});
  }
  return footprints;
}

// A patch or prop standing on a road (or a road running through one) blocks the road; a road
// high enough above it passes over, and a road may end at one (it leads onto it).
std::string CheckFootprintsBesideRoads(const LevelData& level,
                                       const std::vector<std::vector<TrackFrame>>& chains) {
  constexpr float kClearance = 5.0f;
  constexpr float kApproach = 20.0f;
  for (const Footprint& foot : Footprints(level)) {
    if (!OnGround(level, foot.centre.x, foot.centre.z)) return foot.name + " is off the ground";
    if (foot.centre.y < 0.0f || foot.centre.y > 50.0f) {
      return foot.name + " height is outside 0–50 m";
    }
    // Undoes the footprint's heading, so that a turned rectangle can be tested against plain x and
    // z limits.
    const engine::Quaternion toLocal =
        engine::Quaternion::Inverse(engine::Quaternion::Euler(0.0f, foot.heading, 0.0f));
    for (std::size_t c = 0; c < chains.size(); ++c) {
      const float length = chains[c].empty() ? 0.0f : chains[c].back().distance;
      for (const TrackFrame& f : chains[c]) {
        // A tree of scale 1 at y = 0 has its top at 8 m, so road above 13 m passes over it.
        if (f.gap || f.position.y > foot.centre.y + foot.top + kClearance) continue;
        // Skips the first and last 20 m, where a road may lead onto a patch. A chain shorter than
        // 40 m has no frame left to test.
        if (f.distance < kApproach || f.distance > length - kApproach) continue;
        const engine::Vector3 d = toLocal * (f.position - foot.centre);
        const float road = 0.5f * (f.width + f.apart);
        // The footprint is widened by half the road, which reduces the road to its centre point: a
        // patch 20 m wide beside an 8 m road needs 14 m between centres across its width.
        const bool on =
            foot.round ? std::hypot(d.x, d.z) < foot.halfX + road
                       : std::abs(d.x) < foot.halfX + road && std::abs(d.z) < foot.halfZ + road;
        if (on) {
          return foot.name + " stands on the road of chain " + std::to_string(c) + " at " +
                 Num(f.distance) + " m";
        }
      }
    }
  }
  return "";
}

// Every car offer and the end marker lie where a car from the start can drive.
std::string CheckReach(const LevelData& level, const std::vector<std::vector<TrackFrame>>& chains,
                       engine::Vector3& endSpot) {
  const MapReach reach(level, chains);
  // MapReach spreads out from the ground, not from the vehicle. Its other answers hold for a car
  // from the start only once the main road itself is known to be reached.
  if (!reach.ChainReached(0)) return "the road of the vehicle start never meets the ground";
  for (std::size_t c = 0; c < chains.size(); ++c) {
    const LevelData chain = ChainAsLevel(level, c);
    for (std::size_t i = 0; i < chain.items.size(); ++i) {
      const ItemSpec& item = chain.items[i];
      if (item.tag != "NewCar" && item.tag != "EndPoint") continue;
      const engine::Vector3 spot = ItemSpot(chain, chains[c], item);
      // Handed back to the caller for the route check; with several end markers the last one
      // visited counts.
      if (item.tag == "EndPoint") endSpot = spot;
      if (!reach.Reaches(spot)) {
        return ChainPrefix(c) + "item " + std::to_string(i) + " (" + item.tag + ") " +
               (item.name.empty() ? "" : "\"" + item.name + "\" ") +
               "cannot be driven to from the start";
      }
    }
  }
  return "";
}

}  // namespace

std::string CheckMapKeys(const LevelData& level) {
  const bool mapFeatures = !level.chains.empty() || !level.patches.empty() ||
                           !level.props.empty() || !level.route.empty();
  if (!mapFeatures) return "";
  // Mode 1 is the free map. It is tested before the ground, so a level of another mode is told
  // about the mode first.
  if (level.mode != 1) {
    return "\"chains\", \"patches\", \"props\" and \"route\" belong to the free map";
  }
  if (level.groundSize <= 0.0f) {
    return "\"chains\", \"patches\", \"props\" and \"route\" need a \"ground\"";
  }
  return "";
}

std::string CheckMap(const LevelData& level) {
  if (level.groundSize <= 0.0f) return "";
  for (std::size_t c = 0; c < level.chains.size(); ++c) {
    const engine::Vector3& o = level.chains[c].origin;
    // Messages number chains as ChainCount does, with the main road as 0, hence the c + 1.
    if (!OnGround(level, o.x, o.z) || o.y < 0.0f || o.y > 200.0f) {
      return "chain " + std::to_string(c + 1) + " \"origin\" is off the ground or above 200 m";
    }
  }
  for (std::size_t p = 0; p < level.patches.size(); ++p) {
    if (std::string problem = CheckPatch(level.patches[p], "patch " + std::to_string(p));
        !problem.empty()) {
      return problem;
    }
  }
  if (std::string problem = CheckRoute(level); !problem.empty()) return problem;
  const std::vector<std::vector<TrackFrame>> chains = LayOutChains(level);
  if (std::string problem = CheckChainsCross(chains); !problem.empty()) return problem;
  if (std::string problem = CheckFootprintsBesideRoads(level, chains); !problem.empty()) {
    return problem;
  }
  engine::Vector3 endSpot;
  if (std::string problem = CheckReach(level, chains, endSpot); !problem.empty()) return problem;
  if (!level.route.empty()) {
    // The distance is measured flat, ignoring height, and compared in squares so that the root is
    // taken only for the message. An end 15 m and 20 m off gives 625, exactly the limit, and
    // passes.
    const CentreLine line = MakeRouteLine(level, chains);
    const engine::Vector3 last = line.points().back().position;
    const float dx = last.x - endSpot.x, dz = last.z - endSpot.z;
    if (dx * dx + dz * dz > kRouteEndReach * kRouteEndReach) {
      return "the route ends " + Num(std::sqrt(dx * dx + dz * dz)) +
             " m from the end marker, not at it";
    }
  }
  return "";
}

}  // namespace game
