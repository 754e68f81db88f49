#include "scenes/level/LevelLoader.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "scenes/level/LevelChecks.h"

namespace game {

namespace {

using nlohmann::json;

std::filesystem::path& DirectoryOverride() {
  static std::filesystem::path directory;
  return directory;
}

/// A problem found while reading; the loader turns it into the file's one line.
struct LevelError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Reads typed fields of one JSON object and rejects keys nobody reads (typos).
class Fields {
 public:
  Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) throw LevelError(where_ + " is not an object");
  }

  float Number(const char* key, float fallback) {
    const json* value = Take(key);
    if (!value) return fallback;
    if (!value->is_number()) throw LevelError(Name(key) + " is not a number");
    return value->get<float>();
  }
  float RequiredNumber(const char* key) {
    if (!object_.contains(key)) throw LevelError(Name(key) + " is missing");
    return Number(key, 0.0f);
  }
  int Integer(const char* key, int fallback) {
    const json* value = Take(key);
    if (!value) return fallback;
    if (!value->is_number_integer()) throw LevelError(Name(key) + " is not an integer");
    return value->get<int>();
  }
  bool Boolean(const char* key, bool fallback) {
    const json* value = Take(key);
    if (!value) return fallback;
    if (!value->is_boolean()) throw LevelError(Name(key) + " is not true or false");
    return value->get<bool>();
  }
  std::string String(const char* key, std::string fallback) {
    const json* value = Take(key);
    if (!value) return fallback;
    if (!value->is_string()) throw LevelError(Name(key) + " is not a string");
    return value->get<std::string>();
  }
  engine::Vector3 Vector(const char* key, const engine::Vector3& fallback) {
    const json* value = Take(key);
    if (!value) return fallback;
    if (!value->is_array() || value->size() != 3 || !(*value)[0].is_number() ||
        !(*value)[1].is_number() || !(*value)[2].is_number()) {
      throw LevelError(Name(key) + " is not three numbers");
    }
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
  }
  const json* Object(const char* key) { return Take(key); }
  const json& RequiredArray(const char* key) {
    const json* value = Take(key);
    if (!value) throw LevelError(Name(key) + " is missing");
    if (!value->is_array()) throw LevelError(Name(key) + " is not a list");
    return *value;
  }

  /// Every key not read so far, or an error for the first one when `strict`.
  json Rest(bool strict) const {
    json rest = json::object();
    for (const auto& [key, value] : object_.items()) {
      if (read_.count(key)) continue;
      if (strict) throw LevelError(Name(key.c_str()) + " is not a known key");
      rest[key] = value;
    }
    return rest;
  }

 private:
  const json* Take(const char* key) {
    read_.insert(key);
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  std::string Name(const char* key) const { return where_ + " \"" + key + "\""; }

  const json& object_;
  std::string where_;
  std::set<std::string> read_;
};

SegmentKind ParseKind(const std::string& name, const std::string& where) {
  static const std::pair<const char*, SegmentKind> kKinds[] = {
      {"straight", SegmentKind::Straight}, {"ramp", SegmentKind::Ramp},
      {"gap", SegmentKind::Gap},           {"curve", SegmentKind::Curve},
      {"bank", SegmentKind::Bank},         {"narrow", SegmentKind::Narrow},
      {"halfpipe", SegmentKind::HalfPipe}, {"spiral", SegmentKind::Spiral},
      {"kicker", SegmentKind::Kicker},     {"stairs", SegmentKind::Stairs},
      {"fork", SegmentKind::Fork}};
  for (const auto& [text, kind] : kKinds) {
    if (name == text) return kind;
  }
  throw LevelError(where + " has unknown type \"" + name + "\"");
}

SegmentSpec ParseSegment(const json& entry, std::size_t index) {
  const std::string where = "segment " + std::to_string(index);
  Fields f(entry, where);
  SegmentSpec s;
  s.kind = ParseKind(f.String("type", ""), where);
  s.length = f.RequiredNumber("length");
  s.turn = f.Number("turn", 0.0f);
  s.climb = f.Number("climb", 0.0f);
  s.bank = f.Number("bank", 0.0f);
  s.width = f.Number("width", 0.0f);
  s.wall = f.Number("wall", s.wall);
  s.steps = f.Integer("steps", s.steps);
  s.apart = f.Number("apart", s.apart);
  const std::string take = f.String("take", "right");
  if (take != "left" && take != "right") throw LevelError(where + " \"take\" is not left or right");
  s.take = take == "left" ? -1 : 1;
  const json* rails = f.Object("rails");
  if (rails) {
    if (!rails->is_boolean()) throw LevelError(where + " \"rails\" is not true or false");
    s.rails = rails->get<bool>() ? 1 : 0;
  }
  s.speed = f.Number("speed", 0.0f);
  s.nitro = f.Boolean("nitro", false);
  f.Rest(true);
  return s;
}

ItemSpec ParseItem(const json& entry, std::size_t index) {
  const std::string where = "item " + std::to_string(index);
  Fields f(entry, where);
  ItemSpec item;
  item.tag = f.String("tag", "");
  if (item.tag.empty()) throw LevelError(where + " has no \"tag\"");
  item.name = f.String("name", "");
  item.at = f.RequiredNumber("at");
  item.offset = f.Number("offset", 0.0f);
  item.height = f.Number("height", 0.0f);
  item.params = entry;  // the builder of the item sees the whole entry
  f.Rest(false);
  return item;
}

StartRecordSpec ParseStartRecord(const json& entry) {
  Fields f(entry, "\"startRecord\"");
  StartRecordSpec r;
  r.startType = f.Integer("type", r.startType);
  r.delay = f.Number("delay", r.delay);
  r.cameraTarget = f.String("target", r.cameraTarget);
  r.cameraOffset = f.Vector("offset", r.cameraOffset);
  r.moveType = f.Integer("move", r.moveType);
  f.Rest(true);
  return r;
}

std::vector<int> Integers(const json& list, const std::string& where) {
  if (!list.is_array()) throw LevelError(where + " is not a list");
  std::vector<int> values;
  for (const json& value : list) {
    if (!value.is_number_integer())
      throw LevelError(where + " holds a value that is not an integer");
    values.push_back(value.get<int>());
  }
  return values;
}

std::vector<float> Distances(const json& list, const std::string& where) {
  if (!list.is_array()) throw LevelError(where + " is not a list");
  std::vector<float> values;
  for (const json& value : list) {
    if (!value.is_number()) throw LevelError(where + " holds a value that is not a number");
    values.push_back(value.get<float>());
  }
  return values;
}

/// Each element of a list of objects through `parse`, with its place in the message.
template <class Parse>
void EachObject(const json* list, const std::string& where, Parse parse) {
  if (!list) return;
  if (!list->is_array()) throw LevelError(where + " is not a list");
  for (std::size_t i = 0; i < list->size(); ++i) {
    Fields f((*list)[i], where + " " + std::to_string(i));
    parse(f);
    f.Rest(true);
  }
}

RaceData ParseRace(const json& entry) {
  Fields f(entry, "\"race\"");
  RaceData race;
  if (const json* camera = f.Object("camera")) {
    Fields c(*camera, "race \"camera\"");
    race.cameraHeight = c.Number("height", race.cameraHeight);
    race.cameraDistance = c.Number("distance", race.cameraDistance);
    c.Rest(true);
  }
  if (const json* speeds = f.Object("speeds")) race.speeds = Integers(*speeds, "race \"speeds\"");
  if (const json* player = f.Object("player")) {
    Fields p(*player, "race \"player\"");
    race.playerOffset = p.Number("offset", 0.0f);
    p.Rest(true);
  }
  EachObject(&f.RequiredArray("opponents"), "race opponent", [&](Fields& o) {
    RaceOpponentSpec spec;
    spec.at = o.RequiredNumber("at");
    spec.offset = o.Number("offset", 0.0f);
    spec.line = o.Number("line", spec.offset);
    race.opponents.push_back(spec);
  });
  race.finish = f.RequiredNumber("finish");
  const json* podium = f.Object("podium");
  if (!podium) throw LevelError("\"race\" \"podium\" is missing");
  Fields p(*podium, "race \"podium\"");
  race.podium = {p.RequiredNumber("at"), p.Number("offset", 0.0f)};
  p.Rest(true);
  if (const json* list = f.Object("checkpoints")) {
    race.checkpoints = Distances(*list, "race \"checkpoints\"");
  }
  if (const json* list = f.Object("laps")) race.laps = Distances(*list, "race \"laps\"");
  EachObject(f.Object("cameras"), "race camera zone", [&](Fields& c) {
    race.cameras.push_back(
        {c.RequiredNumber("at"), c.RequiredNumber("height"), c.RequiredNumber("distance")});
  });
  EachObject(f.Object("boosts"), "race boost", [&](Fields& b) {
    race.boosts.push_back({b.RequiredNumber("at"), b.Number("offset", 0.0f)});
  });
  f.Rest(true);
  return race;
}

LevelData ParseFields(const json& root, int mode) {
  Fields f(root, "the level");
  LevelData level;
  level.title = f.String("title", "");
  level.timeLimit = f.RequiredNumber("time");
  level.reward = f.Integer("reward", -1);
  if (level.reward < 0) throw LevelError("\"reward\" is missing or negative");
  level.checkpointsToWin = f.Integer("checkpoints", 0);
  level.look = f.String("look", level.look);
  level.world = f.String("world", level.world);
  level.origin = f.Vector("origin", level.origin);
  level.heading = f.Number("heading", level.heading);
  level.width = f.Number("width", level.width);
  level.rails = f.Boolean("rails", level.rails);
  level.groundSize = f.Number("ground", level.groundSize);
  level.vehicleAt = f.Number("vehicle", level.vehicleAt);
  level.startAt = f.Number("start", level.startAt);
  level.endAt = f.Number("end", level.endAt);
  if (const json* intro = f.Object("intro")) {
    Fields i(*intro, "\"intro\"");
    level.introAt = i.Number("at", level.introAt);
    level.introOffset = i.Vector("offset", level.introOffset);
    i.Rest(true);
  }
  if (const json* record = f.Object("startRecord")) level.startRecord = ParseStartRecord(*record);
  const json& segments = f.RequiredArray("segments");
  for (std::size_t i = 0; i < segments.size(); ++i) {
    level.segments.push_back(ParseSegment(segments[i], i));
  }
  if (const json* items = f.Object("items")) {
    if (!items->is_array()) throw LevelError("\"items\" is not a list");
    for (std::size_t i = 0; i < items->size(); ++i)
      level.items.push_back(ParseItem((*items)[i], i));
  }
  // Only a race level carries race data, and it must.
  if (const json* race = f.Object("race")) {
    if (mode != 3) throw LevelError("\"race\" belongs in race levels only");
    level.race = ParseRace(*race);
  } else if (mode == 3) {
    throw LevelError("\"race\" is missing");
  }
  f.Rest(true);
  return level;
}

}  // namespace

std::filesystem::path LevelDirectory() {
  if (!DirectoryOverride().empty()) return DirectoryOverride();
  if (const char* assets = std::getenv("SKYRAMP_ASSETS")) {
    return std::filesystem::path(assets) / "levels";
  }
  return std::filesystem::path(SKYRAMP_ASSET_DIR) / "levels";
}

void SetLevelDirectory(std::filesystem::path directory) {
  DirectoryOverride() = std::move(directory);
}

std::string LevelFileName(int mode, int index) {
  const char* prefix = nullptr;
  if (mode == 0 && index >= 0 && index < 20) prefix = "career";
  if (mode == 1 && index == 20) prefix = "free";
  if (mode == 2 && index >= 0 && index < 10) prefix = "kids";
  if (mode == 3 && index >= 0 && index < 10) prefix = "race";
  if (!prefix) return "";
  char name[32];
  std::snprintf(name, sizeof name, "%s_%02d.json", prefix, index);
  return name;
}

LevelLoadResult LoadLevel(int mode, int index) {
  const std::string name = LevelFileName(mode, index);
  if (name.empty()) {
    return {std::nullopt, "level " + std::to_string(index) + " of mode " + std::to_string(mode) +
                              ": no such level slot"};
  }
  return LoadLevelFile(LevelDirectory() / name, mode, index);
}

LevelLoadResult LoadLevelFile(const std::filesystem::path& path, int mode, int index) {
  const std::string name = path.filename().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, name + ": cannot be read"};
  std::stringstream text;
  text << in.rdbuf();
  json parsed;
  try {
    parsed = json::parse(text.str());
  } catch (const json::parse_error& error) {
    return {std::nullopt, name + ": not valid JSON (byte " + std::to_string(error.byte) + ")"};
  }
  return ParseLevel(parsed, name, mode, index);
}

LevelLoadResult ParseLevel(const json& json, const std::string& fileName, int mode, int index) {
  try {
    LevelData level = ParseFields(json, mode);
    level.file = fileName;
    level.mode = mode;
    level.index = index;
    if (const std::string problem = CheckLevel(level); !problem.empty()) {
      return {std::nullopt, fileName + ": " + problem};
    }
    return {std::move(level), ""};
  } catch (const LevelError& error) {
    return {std::nullopt, fileName + ": " + error.what()};
  } catch (const nlohmann::json::exception& error) {
    return {std::nullopt, fileName + ": " + error.what()};
  }
}

}  // namespace game
