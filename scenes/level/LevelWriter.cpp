/*
 * Turns a level into the text of a level file in two stages: a JSON tree first, then text with its
 * own layout. WriteLevelText has LevelJson build the tree, with a helper for each kind of object
 * and List for arrays of them, and hands it to WriteBlock, which passes whatever belongs on one
 * line to WriteInline. Keys come out in the order the helpers assign them, because ordered_json
 * keeps insertion order, so moving an assignment changes the files. Optional values are compared
 * with a default-built spec and left out when equal, so those defaults must match the loader's.
 */
#include "scenes/level/LevelWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Indexed by the level's mode number, so the order is fixed: 1 is the free map and 3 a race.
constexpr const char* kModeNames[] = {"career", "free", "kids", "race"};
// Indexed by the numeric value of SegmentKind. A new kind needs its name at the matching position,
// or segments are written under the wrong type.
constexpr const char* kSegmentTypes[] = {"straight", "ramp",   "gap",    "curve",  "bank", "narrow",
                                         "halfpipe", "spiral", "kicker", "stairs", "fork"};
// Follows the order of PatchKind in the same way.
constexpr const char* kPatchTypes[] = {"ramp", "table", "bowl", "halfpipe"};

/// A float as the shortest decimal that reads back as the same float: 0.1f is written "0.1",
/// not 0.10000000149, and whole numbers without a fraction.
Json Number(float value) {
  // The size test comes first and keeps the cast within range. 12.0f becomes the integer 12, while
  // 2e9f takes the decimal path below.
  if (std::abs(value) < 1e9f && value == std::trunc(value)) return static_cast<long long>(value);
  char text[32];
  // to_chars picks the shortest digits for a float, and reading them back as a double makes dump()
  // print those same digits. It writes no terminator, hence the byte held back for the one strtod
  // needs.
  const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

Json Numbers(const engine::Vector3& v) {
  return Json::array({Number(v.x), Number(v.y), Number(v.z)});
}

/// Sets `key` when the value differs from the default, so a file says only what it changes.
template <class T, class Write>
void Put(Json& object, const char* key, const T& value, const T& fallback, Write write) {
  // Needs only == from T, and calls `write` just for a value that is kept.
  if (!(value == fallback)) object[key] = write(value);
}
void Put(Json& object, const char* key, float value, float fallback) {
  Put(object, key, value, fallback, Number);
}
void Put(Json& object, const char* key, const engine::Vector3& value,
         const engine::Vector3& fallback) {
  Put(object, key, value, fallback, Numbers);
}

// Rail settings are ints in the specs, with 1 for on. Callers skip the default first, so any other
// value that gets here is written as an explicit false.
Json Rails(int rails) {
  return rails == 1;
}

Json SegmentJson(const SegmentSpec& s) {
  // Built once on the first call and then reused as the source of the fallbacks below.
  static const SegmentSpec d;
  Json j;
  j["type"] = kSegmentTypes[static_cast<int>(s.kind)];
  // Type and length are written even at their defaults, so a segment's line states both.
  j["length"] = Number(s.length);
  Put(j, "turn", s.turn, d.turn);
  Put(j, "climb", s.climb, d.climb);
  Put(j, "bank", s.bank, d.bank);
  Put(j, "width", s.width, d.width);
  Put(j, "wall", s.wall, d.wall);
  if (s.steps != d.steps) j["steps"] = s.steps;
  Put(j, "apart", s.apart, d.apart);
  // Only the sign survives: -1 gives "left", and a value that is not negative gives "right".
  if (s.take != d.take) j["take"] = s.take < 0 ? "left" : "right";
  if (s.rails != d.rails) j["rails"] = Rails(s.rails);
  Put(j, "speed", s.speed, d.speed);
  if (s.nitro) j["nitro"] = true;
  return j;
}

Json ItemJson(const ItemSpec& item) {
  Json j;
  j["tag"] = item.tag;
  if (!item.name.empty()) j["name"] = item.name;
  // A placed item is located by world position and heading, any other by its distance along the
  // road, so a line carries either "pos" or "at".
  if (item.placed) {
    j["pos"] = Numbers(item.position);
    Put(j, "heading", item.heading, 0.0f);
  } else {
    j["at"] = Number(item.at);
  }
  Put(j, "offset", item.offset, 0.0f);
  Put(j, "height", item.height, 0.0f);
  for (const auto& [key, value] : item.extras) {
    // An extra holds a number, a flag or a vector. Numbers are narrowed to float so that they
    // print by the same shortest-digits rule. The last branch relies on the vector being the one
    // type left, since std::get throws on a mismatch.
    if (const double* number = std::get_if<double>(&value)) {
      j[key] = Number(static_cast<float>(*number));
    } else if (const bool* flag = std::get_if<bool>(&value)) {
      j[key] = *flag;
    } else {
      j[key] = Numbers(std::get<engine::Vector3>(value));
    }
  }
  return j;
}

template <class Spec, class Write>
Json List(const std::vector<Spec>& specs, Write write) {
  // Starting from an array makes an empty list print as []; a default-built Json would print null.
  Json list = Json::array();
  for (const Spec& spec : specs) list.push_back(write(spec));
  return list;
}

Json ChainJson(const ChainSpec& chain) {
  static const ChainSpec d;
  Json j;
  j["origin"] = Numbers(chain.origin);
  Put(j, "heading", chain.heading, d.heading);
  Put(j, "width", chain.width, d.width);
  if (chain.rails != d.rails) j["rails"] = Rails(chain.rails);
  j["segments"] = List(chain.segments, SegmentJson);
  if (!chain.items.empty()) j["items"] = List(chain.items, ItemJson);
  return j;
}

Json PatchJson(const PatchSpec& patch) {
  static const PatchSpec d;
  Json j;
  j["type"] = kPatchTypes[static_cast<int>(patch.kind)];
  j["pos"] = Numbers(patch.position);
  Put(j, "heading", patch.heading, d.heading);
  Put(j, "size", patch.size, d.size);
  return j;
}

Json PropJson(const PropSpec& prop) {
  static const PropSpec d;
  Json j;
  j["type"] = prop.kind == PropKind::Tree ? "tree" : "rock";
  j["pos"] = Numbers(prop.position);
  Put(j, "heading", prop.heading, d.heading);
  Put(j, "scale", prop.scale, d.scale);
  return j;
}

Json RouteJson(const RouteStep& step) {
  static const RouteStep d;
  Json j;
  // A step along a chain needs nothing but the chain's number. A negative number marks a step
  // through a point, which is given by x and z.
  if (step.chain >= 0) {
    j["chain"] = step.chain;
    return j;
  }
  j["via"] = Json::array({Number(step.x), Number(step.z)});
  Put(j, "speed", step.speed, d.speed);
  return j;
}

Json SpotJson(const RaceSpot& spot) {
  Json j;
  j["at"] = Number(spot.at);
  Put(j, "offset", spot.offset, 0.0f);
  return j;
}

Json RaceJson(const RaceData& race) {
  static const RaceData d;
  Json j;
  // Height and distance are written as a pair as soon as one of them differs.
  if (race.cameraHeight != d.cameraHeight || race.cameraDistance != d.cameraDistance) {
    j["camera"] = {{"height", Number(race.cameraHeight)},
                   {"distance", Number(race.cameraDistance)}};
  }
  if (race.speeds != d.speeds) j["speeds"] = race.speeds;
  if (race.playerOffset != 0.0f) j["player"] = {{"offset", Number(race.playerOffset)}};
  j["opponents"] = List(race.opponents, [](const RaceOpponentSpec& o) {
    Json entry;
    entry["at"] = Number(o.at);
    Put(entry, "offset", o.offset, 0.0f);
    Put(entry, "line", o.line, o.offset);
    return entry;
  });
  j["finish"] = Number(race.finish);
  j["podium"] = SpotJson(race.podium);
  const auto marks = [](const std::vector<float>& at) { return List(at, Number); };
  if (!race.checkpoints.empty()) j["checkpoints"] = marks(race.checkpoints);
  if (!race.laps.empty()) j["laps"] = marks(race.laps);
  if (!race.cameras.empty()) {
    j["cameras"] = List(race.cameras, [](const RaceCameraZone& zone) {
      return Json{{"at", Number(zone.at)},
                  {"height", Number(zone.height)},
                  {"distance", Number(zone.distance)}};
    });
  }
  if (!race.boosts.empty()) j["boosts"] = List(race.boosts, SpotJson);
  if (!race.chasers.empty()) {
    j["chasers"] = List(race.chasers, [](const RaceChaser& c) {
      static const RaceChaser dc;
      Json entry = SpotJson({c.at, c.offset});
      Put(entry, "delay", c.delay, dc.delay);
      Put(entry, "speed", c.speed, dc.speed);
      return entry;
    });
  }
  return j;
}

Json StartRecordJson(const StartRecordSpec& r) {
  static const StartRecordSpec d;
  // No key here is certain to be set, so the value starts as an object to print {} and not null.
  Json j = Json::object();
  if (r.startType != d.startType) j["type"] = r.startType;
  Put(j, "delay", r.delay, d.delay);
  if (r.cameraTarget != d.cameraTarget) j["target"] = r.cameraTarget;
  Put(j, "offset", r.cameraOffset, d.cameraOffset);
  if (r.moveType != d.moveType) j["move"] = r.moveType;
  return j;
}

Json LevelJson(const LevelData& level) {
  static const LevelData d;
  Json j;
  // A mode outside 0 to 3 is written as "career" instead of indexing past the names.
  j["mode"] = kModeNames[level.mode >= 0 && level.mode < 4 ? level.mode : 0];
  j["slot"] = level.index;
  if (!level.title.empty()) j["title"] = level.title;
  j["time"] = Number(level.timeLimit);
  Put(j, "authorTime", level.authorTime, d.authorTime);
  j["reward"] = level.reward;
  if (level.checkpointsToWin != d.checkpointsToWin) j["checkpoints"] = level.checkpointsToWin;
  if (level.look != d.look) j["look"] = level.look;
  if (level.world != d.world) j["world"] = level.world;
  Put(j, "origin", level.origin, d.origin);
  Put(j, "heading", level.heading, d.heading);
  Put(j, "width", level.width, d.width);
  if (level.rails != d.rails) j["rails"] = level.rails;
  Put(j, "ground", level.groundSize, d.groundSize);
  Put(j, "vehicle", level.vehicleAt, d.vehicleAt);
  Put(j, "start", level.startAt, d.startAt);
  Put(j, "end", level.endAt, d.endAt);
  if (level.introAt != d.introAt || level.introOffset != d.introOffset) {
    Json intro = Json::object();
    Put(intro, "at", level.introAt, d.introAt);
    Put(intro, "offset", level.introOffset, d.introOffset);
    j["intro"] = intro;
  }
  if (!(level.startRecord == d.startRecord)) j["startRecord"] = StartRecordJson(level.startRecord);
  j["segments"] = List(level.segments, SegmentJson);
  if (!level.items.empty()) j["items"] = List(level.items, ItemJson);
  if (!level.chains.empty()) j["chains"] = List(level.chains, ChainJson);
  if (!level.patches.empty()) j["patches"] = List(level.patches, PatchJson);
  if (!level.props.empty()) j["props"] = List(level.props, PropJson);
  if (!level.route.empty()) j["route"] = List(level.route, RouteJson);
  // Race data is written in mode 3 alone; other modes leave out whatever level.race holds.
  if (level.mode == 3) j["race"] = RaceJson(level.race);
  return j;
}

// Layout: a list of objects puts one object per line, and an object holding such a list opens
// over several lines; everything else stays on one line, with a space after ':' and ','.

bool IsObjectList(const Json& j) {
  // An empty array does not count, so it stays inline as [] instead of opening a block with
  // nothing in it.
  if (!j.is_array() || j.empty()) return false;
  for (const Json& e : j) {
    if (!e.is_object()) return false;
  }
  return true;
}

// Looks at direct values only: a list nested deeper does not make the outer object open.
bool HoldsObjectList(const Json& j) {
  if (!j.is_object()) return false;
  for (const auto& [key, value] : j.items()) {
    if (IsObjectList(value)) return true;
  }
  return false;
}

void WriteInline(const Json& j, std::string& out) {
  if (j.is_object() || j.is_array()) {
    out += j.is_object() ? '{' : '[';
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!first) out += ", ";
      first = false;
      // An iterator has a key() only when it walks an object, hence the test. dump() adds the
      // quotes and escapes.
      if (j.is_object()) out += Json(it.key()).dump() + ": ";
      WriteInline(*it, out);
    }
    out += j.is_object() ? '}' : ']';
    return;
  }
  out += j.dump();
}

void WriteBlock(const Json& j, int indent, std::string& out) {
  const bool list = IsObjectList(j);
  // The root, at indent 0, opens over several lines whatever it holds. Its keys sit at column 2,
  // and the entries of "segments", written with indent 2, at column 4. A segment holds no object
  // list and goes inline there, while a chain opens again because of its own segments.
  if (!list && !HoldsObjectList(j) && indent > 0) {
    WriteInline(j, out);
    return;
  }
  const std::string pad(static_cast<std::size_t>(indent) + 2, ' ');
  out += list ? "[\n" : "{\n";
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    out += pad;
    if (!list) out += Json(it.key()).dump() + ": ";
    WriteBlock(*it, indent + 2, out);
  }
  // The closing bracket lines up with the line that opened the block, two columns left of the
  // entries.
  out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (list ? "]" : "}");
}

}  // namespace

std::string WriteLevelText(const LevelData& level) {
  std::string text;
  WriteBlock(LevelJson(level), 0, text);
  text += '\n';
  return text;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view SegmentTypeName(SegmentKind kind) {
  return kSegmentTypes[static_cast<std::size_t>(kind)];
}

}  // namespace game
