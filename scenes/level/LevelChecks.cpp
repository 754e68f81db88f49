/*
 * Tests a parsed level for contradictions between its values and words each one as a message.
 * ListLevelProblems drives it: level-wide keys first, then the segments of each chain, the marker
 * distances, the items, and last the checks that need a sound road. The check helpers return an
 * empty string when all is well, and Add drops those, so a check can be appended without testing
 * its result. One ItemTally runs through the items of all chains before CheckTally judges the
 * totals. CheckLevel is the same run cut down to its first message.
 */
#include "scenes/level/LevelChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>

#include "levelplay/ItemRegistry.h"
#include "scenes/level/MapChains.h"
#include "scenes/level/MapChecks.h"
#include "scenes/level/TrackPath.h"

namespace game {

namespace {

// The message for a bad look in ListLevelProblems spells these names out, so a new look has to be
// added there too.
constexpr std::array<std::string_view, 3> kLooks = {"day", "sunset", "night"};
constexpr std::array<std::string_view, 5> kWorlds = {"hills", "islands", "canyon", "city", "snow"};

// The parked cars of the free map, by object name (they count from 1).
constexpr std::array<std::string_view, 12> kOfferNames = {
    "PlayerCar4",      "PlayerCar8",      "PlayerCar9",  "PlayerCar11",
    "PlayerCar14",     "PlayerCar15",     "PlayerCar23", "PlayerCar27",
    "Monster Truck12", "Monster Truck20", "Truck5",      "Truck28"};

constexpr float kPi = 3.14159265f;

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// With %g whole metres print without decimals, so 812.0f reads "812" and 7.5f reads "7.5"; six
// significant digits at most.
std::string Num(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

/// Appends a problem (with `prefix`) unless it is empty; true when it did.
bool Add(std::vector<std::string>& problems, const std::string& problem,
         const std::string& prefix = "") {
  if (problem.empty()) return false;
  problems.push_back(prefix + problem);
  return true;
}

// The kinds that may stand directly before a gap; CheckSegment refuses a gap after anything else.
bool Launches(const SegmentSpec& s) {
  return s.kind == SegmentKind::Ramp || s.kind == SegmentKind::Kicker ||
         s.kind == SegmentKind::Stairs;
}

float Radius(const SegmentSpec& s) {
  return s.length / (std::abs(s.turn) * kPi / 180.0f);
}

// Returns at the first broken rule, so a segment yields one message at most. The order within a
// case matters where a later test relies on an earlier one, as with the radius or a gap's
// neighbours.
std::string CheckSegment(const LevelData& level, std::size_t i) {
  const SegmentSpec& s = level.segments[i];
  const std::string where = "segment " + std::to_string(i);
  // A width of 0 means the level's default and passes; only a width the segment sets itself is
  // held to the minimum.
  if (s.width != 0.0f && s.width < 3.0f) return where + " width " + Num(s.width) + " is under 3 m";
  switch (s.kind) {
    case SegmentKind::Curve:
    case SegmentKind::Bank:
      if (s.turn == 0.0f || std::abs(s.turn) > 180.0f) {
        return where + " turn " + Num(s.turn) + " is outside ±1–180 degrees";
      }
      if (Radius(s) < 8.0f) return where + " turns tighter than an 8 m radius";
      if (s.kind == SegmentKind::Bank && (s.bank == 0.0f || std::abs(s.bank) > 70.0f)) {
        return where + " bank " + Num(s.bank) + " is outside ±1–70 degrees";
      }
      // The limit is relative to length and holds for drops as well: a 50 m curve may rise or fall
      // by 10 m.
      if (std::abs(s.climb) > s.length * 0.2f) return where + " climbs steeper than 20 %";
      break;
    case SegmentKind::Spiral:
      if (std::abs(s.turn) < 90.0f || std::abs(s.turn) > 1080.0f) {
        return where + " spiral turn " + Num(s.turn) + " is outside 90–1080 degrees";
      }
      // A full turn over 100 m has a radius of about 15.9 m and passes; the same turn over 60 m
      // has about 9.5 m and is refused.
      if (Radius(s) < 12.0f) return where + " spiral is tighter than a 12 m radius";
      if (std::abs(s.climb) > s.length * 0.15f) return where + " spiral climbs steeper than 15 %";
      break;
    case SegmentKind::Ramp:
      if (s.climb == 0.0f) return where + " is a ramp without \"climb\"";
      if (std::abs(s.climb) > s.length * 0.5f) return where + " ramp is steeper than 50 %";
      break;
    case SegmentKind::Kicker:
      if (s.climb <= 0.0f || s.length > 12.0f) return where + " kicker needs climb > 0 within 12 m";
      if (s.climb > s.length * 0.7f) return where + " kicker is steeper than 70 %";
      break;
    case SegmentKind::Stairs:
      if (s.climb >= 0.0f) return where + " stairs must go down (climb < 0)";
      break;
    case SegmentKind::HalfPipe:
      break;
    case SegmentKind::Narrow:
      if (s.width == 0.0f) return where + " is narrow without a \"width\"";
      break;
    case SegmentKind::Gap:
      if (s.length > 60.0f) return where + " gap is longer than 60 m";
      // Must come before the neighbour tests below, which read segments i - 1 and i + 1 without a
      // further bounds check.
      if (i == 0 || i + 1 == level.segments.size())
        return where + " gap cannot start or end a track";
      if (!Launches(level.segments[i - 1])) {
        return where + " gap is not announced by a ramp, kicker or stairs";
      }
      if (level.segments[i + 1].kind == SegmentKind::Gap) return where + " is followed by a gap";
      // Only the rise is limited here; a landing below the lip may be any depth as far as this
      // rule goes.
      if (s.climb > 1.0f) return where + " gap lands more than 1 m above its lip";
      break;
    case SegmentKind::Straight:
      if (std::abs(s.climb) > s.length * 0.2f) return where + " climbs steeper than 20 %";
      break;
    case SegmentKind::Fork: {
      const float lane = s.width > 0.0f ? s.width : level.width;
      // Apart is measured between lane centres, so subtracting one lane width leaves the space
      // between the edges. Lanes 5 m wide need at least 7 m, which keeps 2 m clear.
      if (s.apart < lane + 2.0f || s.apart > 60.0f) {
        return where + " fork lanes must lie 2–60 m apart beside each other (apart " +
               Num(s.apart) + ")";
      }
      if (std::abs(s.climb) > s.length * 0.2f) return where + " climbs steeper than 20 %";
      // The road into and out of the fork spans both lanes, so a car can line up with either.
      for (const std::size_t n : {i - 1, i + 1}) {
        if (i == 0 || n >= level.segments.size()) continue;
        const SegmentSpec& next = level.segments[n];
        const float width = next.width > 0.0f ? next.width : level.width;
        // Lanes 5 m wide with centres 8 m apart span 13 m from outer edge to outer edge. The
        // centimetre of slack keeps float rounding from refusing a road of exactly that width.
        if (width + 0.01f < s.apart + lane) {
          return where + " fork needs the road beside it " + Num(s.apart + lane) + " m wide";
        }
      }
      break;
    }
  }
  return "";
}

/// What the items of all chains add up to, checked once they are all seen.
struct ItemTally {
  // Distinct car names offered so far; a failed insert is how CheckItem notices a repeat, even in
  // another chain.
  std::set<std::string> offers;
  int gates = 0, finishLines = 0, endPoints = 0;
};

// Where a placed item stands: on the free map's ground.
std::string CheckPlacedItem(const LevelData& level, const ItemSpec& item,
                            const std::string& where) {
  if (level.groundSize <= 0.0f) return where + " has \"pos\" but the level has no ground";
  // The ground is a square around the level's origin and groundSize is half its side: with origin
  // x 50 and size 200, x may run from -150 to 250.
  const float dx = std::abs(item.position.x - level.origin.x);
  const float dz = std::abs(item.position.z - level.origin.z);
  if (dx > level.groundSize || dz > level.groundSize) return where + " \"pos\" is off the ground";
  if (item.position.y < 0.0f || item.position.y > 200.0f) {
    return where + " \"pos\" height is outside 0–200 m";
  }
  return "";
}

// One item of a chain (`track` is the level as that chain sees it).
std::string CheckItem(const LevelData& track, float length, const ItemSpec& item,
                      const std::string& where, ItemTally& tally) {
  if (!IsKnownItemTag(item.tag)) return where + " has an unknown tag";
  if (item.placed) {
    if (std::string problem = CheckPlacedItem(track, item, where); !problem.empty()) return problem;
  } else {
    if (item.at < 0.0f || item.at > length) {
      return where + " \"at\" " + Num(item.at) + " is beyond the track (0–" + Num(length) + ")";
    }
    const int segment = SegmentAt(track, item.at);
    const SegmentSpec& s = track.segments[static_cast<std::size_t>(segment)];
    const float width = s.width > 0.0f ? s.width : track.width;
    // Half of the drivable width. A fork reaches further out: lanes of 5 m set 8 m apart give (5 +
    // 8) / 2 = 6.5 m to either side of the centre line.
    const float road = (width + (s.kind == SegmentKind::Fork ? s.apart : 0.0f)) * 0.5f;
    // Without a ground an item may stand up to 1 m past the road's edge. With one, the offset may
    // be as large as the ground's half-size, since there is something to stand on beside the road.
    const float reach = track.groundSize > 0.0f ? track.groundSize : road + 1.0f;
    if (std::abs(item.offset) > reach) {
      return where + " offset " + Num(item.offset) + " is off the road";
    }
    const ItemKind* kind = FindItemKind(item.tag);
    const bool airborne = kind && kind->airborne;
    // An item beside the road on the free map rests on the ground, so a gap in the road does not
    // leave it without support.
    const bool onGround = track.groundSize > 0.0f && std::abs(item.offset) > width * 0.5f;
    if (s.kind == SegmentKind::Gap && !airborne && !onGround) return where + " stands in a gap";
  }
  // Outside the free map, stunt zones belong to odd level indexes only.
  if (item.tag == "Move" && track.mode != 1 && track.index % 2 == 0) {
    return where + " is a stunt zone on an even level";
  }
  if (item.tag == "NewCar") {
    if (track.mode != 1) return where + " is a car offer outside the free map";
    if (!Contains(kOfferNames, item.name)) return where + " name \"" + item.name + "\" is no offer";
    // Reached only by offers that passed the tests above, so a misplaced or misnamed car does not
    // count towards the three that CheckTally wants.
    if (!tally.offers.insert(item.name).second) {
      return where + " offers \"" + item.name + "\" twice";
    }
  }
  return "";
}

// The items of one chain, each with its first problem.
void CheckItemList(const LevelData& track, const std::string& prefix, ItemTally& tally,
                   std::vector<std::string>& problems) {
  const float length = TrackLength(track);
  for (std::size_t i = 0; i < track.items.size(); ++i) {
    const ItemSpec& item = track.items[i];
    const std::string where = prefix + "item " + std::to_string(i) + " (" + item.tag + ")";
    Add(problems, CheckItem(track, length, item, where, tally));
    // These counts include items that were just reported, so a misplaced gate does not also cause
    // a message about a wrong number of gates.
    tally.gates += item.tag == "checkpoint";
    tally.finishLines += item.tag == "FinishLine";
    tally.endPoints += item.tag == "EndPoint";
  }
}

// The gate count is compared in every mode before the rules of the mode itself. A career or kids
// level may do without a FinishLine only if it is won by checkpoints.
std::string CheckTally(const LevelData& level, const ItemTally& tally) {
  if (level.checkpointsToWin > 0 && tally.gates != level.checkpointsToWin) {
    return "\"checkpoints\" is " + std::to_string(level.checkpointsToWin) + " but the track has " +
           std::to_string(tally.gates) + " checkpoint gates";
  }
  if (level.mode == 3) {
    // A race is decided at its own finish line (the race data), never by these.
    if (tally.finishLines > 0 || tally.gates > 0) {
      return "a race level has no FinishLine or checkpoint items";
    }
  } else if (level.mode == 1) {
    if (tally.offers.size() < 3) return "the free map needs at least three car offers";
    if (tally.endPoints != 1) return "the free map needs exactly one EndPoint";
  } else if (level.checkpointsToWin == 0 && tally.finishLines == 0) {
    return "no FinishLine and no checkpoints to win by";
  }
  return "";
}

// Two stretches of road more than 60 m apart along the track that meet side by side, or one
// running through the other: a car would hit the other road's edge or drive onto it.
std::string CheckCrossings(const LevelData& level) {
  constexpr float kHeadroom = 7.0f;  // a car and a slab fit under a road this much higher
  const std::vector<TrackFrame> frames = LayOutTrack(level);
  std::vector<const TrackFrame*> road;
  for (const TrackFrame& f : frames) {
    // Thins the frames to one every 3 m or more, because the loops below compare every pair: a 5
    // km track leaves at most about 1,700 samples.
    if (!road.empty() && f.distance - road.back()->distance < 3.0f) continue;
    road.push_back(&f);
  }
  for (std::size_t i = 0; i < road.size(); ++i) {
    for (std::size_t j = i + 1; j < road.size(); ++j) {
      const TrackFrame& a = *road[i];
      const TrackFrame& b = *road[j];
      // Samples closer than 60 m along the track are neighbours on the same stretch and naturally
      // lie near each other. Gap samples have no road to collide with.
      if (b.distance - a.distance < 60.0f || a.gap || b.gap) continue;
      const float dx = a.position.x - b.position.x, dz = a.position.z - b.position.z;
      // Half of both roads, forks counted at their full span, plus 2 m of clearance. Two 10 m
      // roads must keep their centres 12 m apart or differ by 7 m in height.
      const float reach = (a.width + a.apart + b.width + b.apart) * 0.5f + 2.0f;
      if (dx * dx + dz * dz < reach * reach && std::abs(a.position.y - b.position.y) < kHeadroom) {
        return "the track at " + Num(b.distance) + " m runs into itself at " + Num(a.distance) +
               " m";
      }
    }
  }
  return "";
}

// The segments of one chain, each with its first problem, and their length; false when the
// road cannot be laid out as it stands.
bool CheckChainRoad(const LevelData& chain, const std::string& prefix,
                    std::vector<std::string>& problems) {
  if (chain.segments.empty()) return !Add(problems, prefix + "\"segments\" is empty");
  bool sound = true;
  for (std::size_t i = 0; i < chain.segments.size(); ++i) {
    // Goes on after a bad segment, so that each one is reported in the same run.
    if (Add(problems, CheckSegment(chain, i), prefix)) sound = false;
  }
  const float length = TrackLength(chain);
  if (length > 5000.0f) {
    sound = !Add(problems, prefix + "the track is longer than 5 km (" + Num(length) + " m)");
  }
  return sound;
}

}  // namespace

float TrackLength(const LevelData& level) {
  float length = 0.0f;
  for (const SegmentSpec& s : level.segments) length += s.length;
  return length;
}

// A segment owns its start but not its end, except the last, which owns both. With lengths 20 and
// 30, distance 20 lies in segment 1, 50 does too, and 50.1 gives -1.
int SegmentAt(const LevelData& level, float distance) {
  if (distance < 0.0f) return -1;
  float start = 0.0f;
  for (std::size_t i = 0; i < level.segments.size(); ++i) {
    const float end = start + level.segments[i].length;
    if (distance < end || (i + 1 == level.segments.size() && distance <= end)) {
      return static_cast<int>(i);
    }
    start = end;
  }
  return -1;
}

// The span points at a constant of static lifetime, so callers may keep it.
std::span<const std::string_view> LevelLooks() {
  return kLooks;
}

std::span<const std::string_view> LevelWorlds() {
  return kWorlds;
}

bool IsKnownItemTag(std::string_view tag) {
  return FindItemKind(tag) != nullptr;
}

std::string OneLineProblem(std::string_view problem) {
  std::string line;
  for (const char c : problem) {
    // Where char is signed, the bytes of UTF-8 text such as "–" would be negative and pass for
    // control characters; as unsigned values they are copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      line += escaped;
    } else {
      line += c;
    }
  }
  return line;
}

std::vector<std::string> ListLevelProblems(const LevelData& level) {
  std::vector<std::string> problems;
  if (!Contains(kLooks, level.look)) {
    Add(problems, "\"look\" \"" + level.look + "\" is not day, sunset or night");
  }
  if (!Contains(kWorlds, level.world)) {
    Add(problems, "\"world\" \"" + level.world + "\" is unknown");
  }
  if (level.authorTime >= level.timeLimit) {
    // every medal must be reachable
    Add(problems, "\"authorTime\" is not below the time limit");
  }
  if (level.origin.y < 0.0f || level.origin.y > 400.0f) {
    Add(problems, "\"origin\" height is outside 0–400 m");
  }
  if (std::abs(level.origin.x) > 5000.0f || std::abs(level.origin.z) > 5000.0f) {
    Add(problems, "\"origin\" is more than 5 km from the world's centre");
  }
  Add(problems, CheckMapKeys(level));
  // Has to stay ahead of the start rule below, which reads segments[0].
  if (level.segments.empty()) {
    Add(problems, "\"segments\" is empty");
    return problems;  // nothing along the track can be placed
  }
  // The free map is exempt and may begin with any kind of segment.
  if (level.mode != 1 &&
      (level.segments[0].kind != SegmentKind::Straight || level.segments[0].length < 40.0f)) {
    Add(problems, "the track must start with a straight of at least 40 m");
  }
  // One flawed chain turns off the crossing check for all chains, while their items are still
  // checked.
  bool roads = true;
  for (std::size_t c = 0; c < ChainCount(level); ++c) {
    if (!CheckChainRoad(ChainAsLevel(level, c), ChainPrefix(c), problems)) roads = false;
  }
  const float length = TrackLength(level);
  // The default end lies 4 m before the track's end, so a 200 m track ends at 196. It is resolved
  // here so that the checks below see the real distance.
  const float endAt = level.endAt < 0.0f ? length - 4.0f : level.endAt;
  const std::pair<const char*, float> poses[] = {{"\"vehicle\"", level.vehicleAt},
                                                 {"\"start\"", level.startAt},
                                                 {"\"end\"", endAt},
                                                 {"\"intro\" \"at\"", level.introAt}};
  for (const auto& [name, at] : poses) {
    // The range test comes first because SegmentAt returns -1 beyond the track, which must not be
    // used as an index.
    if (at < 0.0f || at > length) {
      Add(problems,
          std::string(name) + " " + Num(at) + " is beyond the track (0–" + Num(length) + ")");
    } else if (level.segments[static_cast<std::size_t>(SegmentAt(level, at))].kind ==
               SegmentKind::Gap) {
      Add(problems, std::string(name) + " " + Num(at) + " is in a gap");
    }
  }
  if (endAt <= level.vehicleAt) Add(problems, "\"end\" is not after the vehicle start");
  const StartRecordSpec& r = level.startRecord;
  if (r.cameraTarget != "vehicle" && r.cameraTarget != "start" && r.cameraTarget != "end") {
    Add(problems, "\"startRecord\" \"target\" is not vehicle, start or end");
  }
  // One tally for the whole level: gates, finish lines and offers may be spread over several
  // chains.
  ItemTally tally;
  for (std::size_t c = 0; c < ChainCount(level); ++c) {
    const LevelData chain = ChainAsLevel(level, c);
    const std::string prefix = ChainPrefix(c);
    CheckItemList(chain, prefix, tally, problems);
    if (roads) Add(problems, CheckCrossings(chain), prefix);
  }
  Add(problems, CheckTally(level, tally));
  if (level.mode == 3) Add(problems, CheckRace(level));
  // The map's checks lay out every road and drive to every item: only once all else is sound.
  if (problems.empty()) Add(problems, CheckMap(level));
  // Done once at the end so that names and keys quoted in any message, whichever check wrote it,
  // are escaped.
  for (std::string& problem : problems) problem = OneLineProblem(problem);
  return problems;
}

// Runs the complete list even though it returns only the first entry, so it costs as much as
// ListLevelProblems.
std::string CheckLevel(const LevelData& level) {
  const std::vector<std::string> problems = ListLevelProblems(level);
  return problems.empty() ? "" : problems.front();
}

}  // namespace game
