/*
 * Turns level JSON, taken from a numbered slot, a path or text in memory, into a LevelData or a
 * single error line. LoadLevel finds the slot's path and LoadLevelFile reads it; ParseLevelText
 * starts from text instead, and both paths meet in ParseLevel. There ReadLevelFields fills the
 * structure, and CheckLevel then judges the values against each other. Each JSON object is read
 * through its own Fields, which remembers the keys asked for, so the closing Rest call must come
 * after the last read. Parsers report trouble by throwing LevelError, which ReadLevelFields turns
 * into the result's error text. The only state kept between calls is the directory override.
 */
#include "scenes/level/LevelLoader.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/storage/AssetDirectory.h"
#include "engine/storage/DataFile.h"
#include "engine/storage/NumberRange.h"
#include "levelplay/ItemRegistry.h"
#include "scenes/level/LevelChecks.h"
#include "scenes/level/LevelRanges.h"
#include "scenes/level/RaceRanges.h"

namespace game {

namespace {

using nlohmann::json;

// Holds the one override shared by LevelDirectory and SetLevelDirectory. As a function-local
// static it is built on first use, so it is ready even if another static initializer asks for it.
// An empty path means no override.
std::filesystem::path& DirectoryOverride() {
  static std::filesystem::path directory;
  return directory;
}

/// A problem found while reading; the loader turns it into the file's one line.
struct LevelError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Reads typed fields of one JSON object and rejects keys nobody reads (typos). Every number is
/// checked against its entry in `ranges` before it is narrowed.
class Fields {
 public:
  // Keeps a reference to `object` and a view of `ranges`, not copies, so both must outlive this
  // reader. `where` starts the error messages, for example "segment 3".
  Fields(const json& object, std::string where, std::span<const engine::NumberRange> ranges)
      : object_(object), where_(std::move(where)), ranges_(ranges) {
    // Once this has passed, the key lookups in here, and the parsers' own calls to
    // `entry.contains`, can rely on having a JSON object.
    if (!object_.is_object()) throw LevelError(where_ + " is not an object");
  }

  // Only a number that is present is checked against its range. The fallback is returned as it is,
  // so it may lie outside the range.
  float Number(const char* key, float fallback) {
    const json* value = Take(key);
    return value ? static_cast<float>(Checked(key, *value)) : fallback;
  }
  // The presence test comes first because Number would quietly accept a missing key; the 0 passed
  // on is therefore never returned.
  float RequiredNumber(const char* key) {
    if (!object_.contains(key)) throw LevelError(Name(key) + " is missing");
    return Number(key, 0.0f);
  }
  // The cast would drop a fraction, so a key read through here needs the whole-number flag in its
  // range entry, as "steps" and "slot" have.
  int Integer(const char* key, int fallback) {
    const json* value = Take(key);
    return value ? static_cast<int>(Checked(key, *value)) : fallback;
  }
  int RequiredInteger(const char* key) {
    if (!object_.contains(key)) throw LevelError(Name(key) + " is missing");
    return Integer(key, 0);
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
  // Numbers treats an absent key as an error, so absence is handled here first. The three
  // components share the one range listed under the key.
  engine::Vector3 Vector(const char* key, const engine::Vector3& fallback) {
    if (!object_.contains(key)) return fallback;
    const std::vector<float> v = Numbers(key, 3, "three");
    return {v[0], v[1], v[2]};
  }
  /// A list of `count` numbers, each checked against the key's range.
  std::vector<float> Numbers(const char* key, std::size_t count, const char* countText) {
    const json* value = Take(key);
    // Absence, a wrong type, a wrong length and a non-number element all end in the same message.
    // The exact length test is what lets callers index the result without checking again.
    if (!value || !value->is_array() || value->size() != count ||
        !std::all_of(value->begin(), value->end(), [](const json& v) { return v.is_number(); })) {
      throw LevelError(Name(key) + " is not " + countText + " numbers");
    }
    std::vector<float> numbers;
    for (const json& v : *value) numbers.push_back(static_cast<float>(Checked(key, v)));
    return numbers;
  }
  // Hands back the raw value whatever its type, or null when the key is absent. It still marks the
  // key as read, and the caller must check the type; lists and the rails flag are fetched this way
  // too.
  const json* Object(const char* key) { return Take(key); }
  // The reference points into the parsed document, so it is valid only as long as that document.
  // An empty list is accepted.
  const json& RequiredArray(const char* key) {
    const json* value = Take(key);
    if (!value) throw LevelError(Name(key) + " is missing");
    if (!value->is_array()) throw LevelError(Name(key) + " is not a list");
    return *value;
  }

  /// Every key not read so far, or an error for the first one when `strict`.
  json Rest(bool strict) const {
    // Starts as an empty object rather than null, so the result can be walked by key even when
    // nothing is left over.
    json rest = json::object();
    for (const auto& [key, value] : object_.items()) {
      // Only keys that went through Take count as read. A bare `contains` test does not mark a
      // key, so a key that is tested but not fetched still turns up here.
      if (read_.count(key)) continue;
      if (strict) throw LevelError(Name(key.c_str()) + " is not a known key");
      rest[key] = value;
    }
    return rest;
  }

 private:
  // Every read passes through here. The key is noted even when it is absent, which does no harm
  // because Rest looks only at keys the object has.
  const json* Take(const char* key) {
    read_.insert(key);
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  std::string Name(const char* key) const { return where_ + " \"" + key + "\""; }

  // Works on the double, before the caller narrows it to float or int, so an out-of-range value is
  // refused rather than altered by the cast. A numeric key without an entry in the range table is
  // an error too: reading a new key also means adding its range.
  double Checked(const char* key, const json& value) const {
    const engine::NumberRange* range = engine::FindRange(ranges_, key);
    if (!range) throw LevelError(Name(key) + " has no allowed range");
    const engine::CheckedNumber checked = engine::CheckNumber(value, *range);
    if (!checked.value) throw LevelError(where_ + " " + checked.problem);
    return *checked.value;
  }

  const json& object_;
  std::string where_;
  std::span<const engine::NumberRange> ranges_;
  std::set<std::string> read_;
};

// Matches the whole name, case included. A missing "type" arrives as an empty string and ends in
// the same unknown-type error.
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

/// 1 edge rails, 0 none, −1 when the entry does not say.
int RailsFlag(Fields& f, const std::string& where) {
  // The flag is an int so that "not stated" stays distinct from false. For example, "rails": false
  // gives 0, while leaving the key out gives -1.
  const json* rails = f.Object("rails");
  if (!rails) return -1;
  if (!rails->is_boolean()) throw LevelError(where + " \"rails\" is not true or false");
  return rails->get<bool>() ? 1 : 0;
}

// Messages count segments from 0, so the first entry is "segment 0".
SegmentSpec ParseSegment(const json& entry, std::size_t index) {
  const std::string where = "segment " + std::to_string(index);
  Fields f(entry, where, SegmentNumbers());
  SegmentSpec s;
  s.kind = ParseKind(f.String("type", ""), where);
  s.length = f.RequiredNumber("length");
  s.turn = f.Number("turn", 0.0f);
  s.climb = f.Number("climb", 0.0f);
  s.bank = f.Number("bank", 0.0f);
  s.width = f.Number("width", 0.0f);
  // Passing the field's current value as the fallback keeps the default that SegmentSpec itself
  // sets, so the default is not repeated here.
  s.wall = f.Number("wall", s.wall);
  s.steps = f.Integer("steps", s.steps);
  s.apart = f.Number("apart", s.apart);
  const std::string take = f.String("take", "right");
  if (take != "left" && take != "right") throw LevelError(where + " \"take\" is not left or right");
  // The test above leaves just two words, so anything that is not "left" is "right", which is also
  // the default.
  s.take = take == "left" ? -1 : 1;
  s.rails = RailsFlag(f, where);
  s.speed = f.Number("speed", 0.0f);
  s.nitro = f.Boolean("nitro", false);
  // Called for its exception only; the leftover object it returns is empty when it does not throw.
  f.Rest(true);
  return s;
}

/// One extra of an item, checked against what its kind allows.
ItemExtraValue ParseExtra(const ItemExtra& extra, const json& value, const std::string& where) {
  const std::string name = where + " \"" + std::string(extra.key) + "\"";
  // The registry's limits are put into a NumberRange so that extras pass through the same
  // CheckNumber as the fixed keys. The last field asks for a whole number when the extra is an
  // Integer.
  const engine::NumberRange range{extra.key, extra.min, extra.max, extra.unit,
                                  extra.type == ExtraType::Integer};
  // Returns the checked value as a double. Number and Integer extras are both stored from that
  // double, and Size uses the lambda once per component, so the extra's limits apply to each of
  // the three.
  const auto number = [&](const json& v) {
    const engine::CheckedNumber checked = engine::CheckNumber(v, range);
    if (!checked.value) throw LevelError(where + " " + checked.problem);
    return *checked.value;
  };
  switch (extra.type) {
    case ExtraType::Number:
    case ExtraType::Integer:
      return number(value);
    case ExtraType::Flag:
      if (!value.is_boolean()) throw LevelError(name + " is not true or false");
      return value.get<bool>();
    case ExtraType::Size:
      if (!value.is_array() || value.size() != 3 ||
          !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); })) {
        throw LevelError(name + " is not three numbers");
      }
      return engine::Vector3(static_cast<float>(number(value[0])),
                             static_cast<float>(number(value[1])),
                             static_cast<float>(number(value[2])));
  }
  // Each case above returns or throws, so this is reached only when `type` holds none of the
  // listed kinds.
  throw LevelError(name + " has no type");
}

// The tag has to be resolved first, because the kind it names decides which other keys are
// allowed.
ItemSpec ParseItem(const json& entry, std::size_t index) {
  const std::string where = "item " + std::to_string(index);
  Fields f(entry, where, ItemNumbers());
  ItemSpec item;
  item.tag = f.String("tag", "");
  if (item.tag.empty()) throw LevelError(where + " has no \"tag\"");
  const ItemKind* kind = FindItemKind(item.tag);
  if (!kind) throw LevelError(where + " has unknown tag \"" + item.tag + "\"");
  item.name = f.String("name", "");
  // An item is placed either freely by "pos" or along the track by "at". "heading" is read only
  // with "pos"; beside "at" it stays unread and is treated as an extra of the kind below.
  if (entry.contains("pos")) {
    item.placed = true;
    item.position = f.Vector("pos", item.position);
    item.heading = f.Number("heading", 0.0f);
    // Without this test "at" would stay unread and be looked up as an extra, giving a less helpful
    // message.
    if (entry.contains("at")) throw LevelError(where + " has both \"at\" and \"pos\"");
  } else {
    item.at = f.RequiredNumber("at");
  }
  item.offset = f.Number("offset", 0.0f);
  item.height = f.Number("height", 0.0f);
  // Not strict here: the keys left over are the item's extras, and the loop below rejects the ones
  // its kind does not have.
  const json extras = f.Rest(false);
  for (const auto& [key, value] : extras.items()) {
    const ItemExtra* extra = FindItemExtra(*kind, key);
    if (!extra) {
      throw LevelError(where + " \"" + key + "\" is no key or extra of \"" + item.tag + "\"");
    }
    item.extras[key] = ParseExtra(*extra, value, where);
  }
  return item;
}

/// The entries of an optional list, each read by `parse`; at most `cap` of them.
template <class Spec>
std::vector<Spec> ParseList(Fields& f, const char* key, Spec (*parse)(const json&, std::size_t),
                            std::size_t cap, const char* noun) {
  std::vector<Spec> parsed;
  // A missing list and an empty one both give an empty result, so a caller that needs the key must
  // test for it first, as ParseChain does for "segments".
  const json* list = f.Object(key);
  if (!list) return parsed;
  if (!list->is_array()) throw LevelError(std::string("\"") + key + "\" is not a list");
  // The size is checked before the first entry is parsed, so an overlong list costs no parsing. A
  // list of exactly `cap` entries passes.
  if (list->size() > cap) {
    throw LevelError(std::string("\"") + key + "\" holds " + std::to_string(list->size()) + " " +
                     noun + ", more than " + std::to_string(cap));
  }
  for (std::size_t i = 0; i < list->size(); ++i) parsed.push_back(parse((*list)[i], i));
  return parsed;
}

ChainSpec ParseChain(const json& entry, std::size_t index) {
  // Chains are numbered from 1 in messages, unlike segments and items: the entry at index 0 is
  // "chain 1".
  const std::string where = "chain " + std::to_string(index + 1);
  Fields f(entry, where, ChainNumbers());
  ChainSpec chain;
  chain.origin = f.Vector("origin", chain.origin);
  chain.heading = f.Number("heading", 0.0f);
  chain.width = f.Number("width", 0.0f);
  chain.rails = RailsFlag(f, where);
  // Segments and items do not know which chain they belong to, so their errors get the chain's
  // name in front, as in "chain 1 segment 0 "length" is missing". The reads above stay outside the
  // block because `f` already puts that name in their messages.
  try {
    if (!entry.contains("segments")) throw LevelError("\"segments\" is missing");
    chain.segments = ParseList(f, "segments", ParseSegment, kMaxLevelSegments, "segments");
    chain.items = ParseList(f, "items", ParseItem, kMaxLevelItems, "items");
  } catch (const LevelError& error) {
    throw LevelError(where + " " + error.what());
  }
  f.Rest(true);
  return chain;
}

PatchSpec ParsePatch(const json& entry, std::size_t index) {
  const std::string where = "patch " + std::to_string(index);
  Fields f(entry, where, PatchNumbers());
  static const std::pair<const char*, PatchKind> kKinds[] = {{"ramp", PatchKind::Ramp},
                                                             {"table", PatchKind::Table},
                                                             {"bowl", PatchKind::Bowl},
                                                             {"halfpipe", PatchKind::HalfPipe}};
  const std::string type = f.String("type", "");
  PatchSpec patch;
  const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                  [&type](const auto& k) { return type == k.first; });
  if (kind == std::end(kKinds)) throw LevelError(where + " has unknown type \"" + type + "\"");
  patch.kind = kind->second;
  // Vector would fall back without complaint when "pos" is absent, so a required position needs
  // its own test.
  if (!entry.contains("pos")) throw LevelError(where + " \"pos\" is missing");
  patch.position = f.Vector("pos", patch.position);
  patch.heading = f.Number("heading", 0.0f);
  patch.size = f.Vector("size", patch.size);
  f.Rest(true);
  return patch;
}

PropSpec ParseProp(const json& entry, std::size_t index) {
  const std::string where = "prop " + std::to_string(index);
  Fields f(entry, where, PropNumbers());
  const std::string type = f.String("type", "");
  // Exactly two types pass, which lets the choice below treat everything but "tree" as a rock.
  if (type != "tree" && type != "rock") throw LevelError(where + " is not a tree or a rock");
  PropSpec prop;
  prop.kind = type == "tree" ? PropKind::Tree : PropKind::Rock;
  if (!entry.contains("pos")) throw LevelError(where + " \"pos\" is missing");
  prop.position = f.Vector("pos", prop.position);
  prop.heading = f.Number("heading", 0.0f);
  prop.scale = f.Number("scale", 1.0f);
  f.Rest(true);
  return prop;
}

RouteStep ParseRouteStep(const json& entry, std::size_t index) {
  const std::string where = "route step " + std::to_string(index);
  Fields f(entry, where, RouteNumbers());
  RouteStep step;
  const bool chain = entry.is_object() && entry.contains("chain");
  const bool via = entry.is_object() && entry.contains("via");
  // The two flags are equal when both keys are present and when neither is, so one comparison
  // refuses both cases.
  if (chain == via) throw LevelError(where + " needs either \"chain\" or \"via\"");
  if (chain) {
    // The key is known to be present here, so the -1 is never used. "speed" is read only for a
    // "via" point; beside "chain" it is left unread and Rest rejects it.
    step.chain = f.Integer("chain", -1);
  } else {
    // A via point is a ground position of x and z, with no height.
    const std::vector<float> point = f.Numbers("via", 2, "two");
    step.x = point[0];
    step.z = point[1];
    step.speed = f.Number("speed", step.speed);
  }
  f.Rest(true);
  return step;
}

StartRecordSpec ParseStartRecord(const json& entry) {
  Fields f(entry, "\"startRecord\"", StartRecordNumbers());
  StartRecordSpec r;
  r.startType = f.Integer("type", r.startType);
  r.delay = f.Number("delay", r.delay);
  r.cameraTarget = f.String("target", r.cameraTarget);
  r.cameraOffset = f.Vector("offset", r.cameraOffset);
  r.moveType = f.Integer("move", r.moveType);
  f.Rest(true);
  return r;
}

/// The numbers of an optional list, each checked against `key`'s race range; at most `cap`.
std::vector<double> RaceList(Fields& f, const char* key, std::size_t cap) {
  std::vector<double> values;
  // Returns doubles and leaves the conversion to the caller: speeds become int, distances float.
  // `key` names both the list in the file and its entry in the race ranges, so a new list needs an
  // entry there.
  const json* list = f.Object(key);
  if (!list) return values;
  const std::string where = std::string("race \"") + key + "\"";
  if (!list->is_array()) throw LevelError(where + " is not a list");
  if (list->size() > cap) throw LevelError(where + " holds more than " + std::to_string(cap));
  const engine::NumberRange* range = engine::FindRange(RaceNumbers(), key);
  for (const json& value : *list) {
    const engine::CheckedNumber checked = engine::CheckNumber(value, *range);
    if (!checked.value) throw LevelError(where + " " + checked.problem);
    values.push_back(*checked.value);
  }
  return values;
}

/// Each object of an optional race list through `parse`; at most `cap` of them.
template <class Parse>
void EachRaceObject(const json* list, const char* noun, std::size_t cap, Parse parse) {
  if (!list) return;
  if (!list->is_array()) throw LevelError(std::string("race ") + noun + "s are not a list");
  if (list->size() > cap) {
    throw LevelError("more than " + std::to_string(cap) + " race " + noun + "s");
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    // Each element gets its own reader, and the strict Rest after the callback covers it, so
    // callbacks only read keys. All race objects share one range table, so a key such as "offset"
    // has the same limits in each of them.
    Fields f((*list)[i], std::string("race ") + noun + " " + std::to_string(i), RaceNumbers());
    parse(f);
    f.Rest(true);
  }
}

RaceData ParseRace(const json& entry) {
  Fields f(entry, "\"race\"", RaceNumbers());
  RaceData race;
  if (const json* camera = f.Object("camera")) {
    Fields c(*camera, "race \"camera\"", RaceNumbers());
    race.cameraHeight = c.Number("height", race.cameraHeight);
    race.cameraDistance = c.Number("distance", race.cameraDistance);
    c.Rest(true);
  }
  // Tested apart from RaceList, which cannot tell a missing list from an empty one. A missing key
  // keeps the default speeds, while a list in the file replaces them, even an empty one.
  if (f.Object("speeds")) {
    race.speeds.clear();
    for (double speed : RaceList(f, "speeds", kMaxRaceSpeeds)) {
      race.speeds.push_back(static_cast<int>(speed));
    }
  }
  if (const json* player = f.Object("player")) {
    Fields p(*player, "race \"player\"", RaceNumbers());
    race.playerOffset = p.Number("offset", 0.0f);
    p.Rest(true);
  }
  // The key must be there, but the list may be empty.
  EachRaceObject(&f.RequiredArray("opponents"), "opponent", kMaxRaceOpponents, [&](Fields& o) {
    RaceOpponentSpec spec;
    spec.at = o.RequiredNumber("at");
    spec.offset = o.Number("offset", 0.0f);
    // Falls back to the opponent's own offset, so it must be read after it: an offset of 2 with no
    // "line" gives a line of 2.
    spec.line = o.Number("line", spec.offset);
    race.opponents.push_back(spec);
  });
  race.finish = f.RequiredNumber("finish");
  const json* podium = f.Object("podium");
  if (!podium) throw LevelError("\"race\" \"podium\" is missing");
  Fields p(*podium, "race \"podium\"", RaceNumbers());
  race.podium = {p.RequiredNumber("at"), p.Number("offset", 0.0f)};
  p.Rest(true);
  for (double at : RaceList(f, "checkpoints", kMaxRaceMarks)) {
    race.checkpoints.push_back(static_cast<float>(at));
  }
  for (double at : RaceList(f, "laps", kMaxRaceMarks)) race.laps.push_back(static_cast<float>(at));
  EachRaceObject(f.Object("cameras"), "camera zone", kMaxRaceMarks, [&](Fields& c) {
    // Braced initializers are evaluated from left to right, so when several keys are missing the
    // error names "at" first.
    race.cameras.push_back(
        {c.RequiredNumber("at"), c.RequiredNumber("height"), c.RequiredNumber("distance")});
  });
  EachRaceObject(f.Object("boosts"), "boost", kMaxRaceMarks, [&](Fields& b) {
    race.boosts.push_back({b.RequiredNumber("at"), b.Number("offset", 0.0f)});
  });
  EachRaceObject(f.Object("chasers"), "chaser", kMaxRaceOpponents, [&](Fields& c) {
    RaceChaser chaser;
    chaser.at = c.RequiredNumber("at");
    chaser.offset = c.Number("offset", 0.0f);
    chaser.delay = c.Number("delay", chaser.delay);
    chaser.speed = c.Number("speed", chaser.speed);
    race.chasers.push_back(chaser);
  });
  f.Rest(true);
  return race;
}

// The position in this list is the mode number, from career 0 to race 3, and must agree with the
// numbers LevelFileName tests.
constexpr const char* kModeNames[] = {"career", "free", "kids", "race"};

/// The mode and slot the file says it belongs to. A slot file must agree with its slot; a
/// player's file (`mode` kModeFromFile) takes them from the file: career slot 1 unless it says.
void ParseModeAndSlot(Fields& f, int mode, int index, LevelData& level) {
  // The file may leave "mode" out: a slot file then gets the name of its own slot's mode, and a
  // player's file gets career.
  const std::string name = f.String("mode", mode >= 0 && mode < 4 ? kModeNames[mode] : "career");
  const auto* found = std::find(std::begin(kModeNames), std::end(kModeNames), name);
  if (found == std::end(kModeNames)) {
    throw LevelError("\"mode\" \"" + name + "\" is not career, free, kids or race");
  }
  level.mode = static_cast<int>(found - std::begin(kModeNames));
  if (mode != kModeFromFile && level.mode != mode) {
    throw LevelError("\"mode\" \"" + name + "\" is not the mode of this slot");
  }
  // Reads as a chain: a slot file falls back to its own index, a player's free level to 20, the
  // one slot that mode has, and any other player's level to 1.
  const int fallback = mode != kModeFromFile ? index : level.mode == 1 ? 20 : 1;
  level.index = f.Integer("slot", fallback);
  if (mode != kModeFromFile && level.index != index) {
    throw LevelError("\"slot\" " + std::to_string(level.index) + " is not this file's slot");
  }
  // The range of "slot" is 0 to 20 for all modes, so slot 15 of kids gets this far. LevelFileName
  // knows the limits of each mode and returns an empty name for it.
  if (mode == kModeFromFile && LevelFileName(level.mode, level.index).empty()) {
    throw LevelError("\"slot\" " + std::to_string(level.index) + " is no slot of mode " + name);
  }
}

LevelData ParseFields(const json& root, int mode, int index) {
  Fields f(root, "the level", LevelNumbers());
  LevelData level;
  // Comes first because the "race" rule near the end depends on `level.mode`.
  ParseModeAndSlot(f, mode, index, level);
  level.title = f.String("title", "");
  level.timeLimit = f.RequiredNumber("time");
  level.authorTime = f.Number("authorTime", 0.0f);
  level.reward = f.RequiredInteger("reward");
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
    Fields i(*intro, "\"intro\"", IntroNumbers());
    level.introAt = i.Number("at", level.introAt);
    level.introOffset = i.Vector("offset", level.introOffset);
    i.Rest(true);
  }
  if (const json* record = f.Object("startRecord")) level.startRecord = ParseStartRecord(*record);
  // Read by hand rather than through ParseList, because a level must have this key and ParseList
  // takes a missing one as an empty list.
  const json& segments = f.RequiredArray("segments");
  if (segments.size() > kMaxLevelSegments) {
    throw LevelError("\"segments\" holds " + std::to_string(segments.size()) +
                     " segments, more than " + std::to_string(kMaxLevelSegments));
  }
  for (std::size_t i = 0; i < segments.size(); ++i) {
    level.segments.push_back(ParseSegment(segments[i], i));
  }
  level.items = ParseList(f, "items", ParseItem, kMaxLevelItems, "items");
  level.chains = ParseList(f, "chains", ParseChain, kMaxLevelChains, "chains");
  level.patches = ParseList(f, "patches", ParsePatch, kMaxLevelPatches, "patches");
  level.props = ParseList(f, "props", ParseProp, kMaxLevelProps, "props");
  level.route = ParseList(f, "route", ParseRouteStep, kMaxRouteSteps, "steps");
  // Only a race level carries race data, and it must.
  if (const json* race = f.Object("race")) {
    // Checked before the race is parsed, so a misplaced block is reported as such and not by some
    // error inside it.
    if (level.mode != 3) throw LevelError("\"race\" belongs in race levels only");
    level.race = ParseRace(*race);
  } else if (level.mode == 3) {
    throw LevelError("\"race\" is missing");
  }
  f.Rest(true);
  return level;
}

}  // namespace

std::filesystem::path LevelDirectory() {
  // Looked up on each call, so a new override applies from the next load, and setting an empty
  // path brings back the default directory.
  if (!DirectoryOverride().empty()) return DirectoryOverride();
  return engine::AssetPath("levels");
}

void SetLevelDirectory(std::filesystem::path directory) {
  DirectoryOverride() = std::move(directory);
}

// The index limits here define which slots exist; LoadLevel and ParseModeAndSlot both take an
// empty name to mean there is no such slot.
std::string LevelFileName(int mode, int index) {
  const char* prefix = nullptr;
  if (mode == 0 && index >= 0 && index < 20) prefix = "career";
  if (mode == 1 && index == 20) prefix = "free";
  if (mode == 2 && index >= 0 && index < 10) prefix = "kids";
  if (mode == 3 && index >= 0 && index < 10) prefix = "race";
  if (!prefix) return "";
  // The longest name, such as "career_19.json", takes 14 characters and the terminator, well
  // within the buffer.
  char name[32];
  std::snprintf(name, sizeof name, "%s_%02d.json", prefix, index);
  return name;
}

LevelLoadResult LoadLevel(int mode, int index) {
  const std::string name = LevelFileName(mode, index);
  if (name.empty()) {
    // There is no file name to put in front here, so the message names the mode and index instead.
    return {std::nullopt, "level " + std::to_string(index) + " of mode " + std::to_string(mode) +
                              ": no such level slot"};
  }
  return LoadLevelFile(LevelDirectory() / name, mode, index);
}

LevelLoadResult LoadLevelFile(const std::filesystem::path& path, int mode, int index) {
  const std::string name = path.filename().string();
  engine::JsonFileRead file = engine::ReadJsonFile(path, kMaxLevelFileBytes, kMaxLevelJsonDepth);
  // A missing file is answered before `problem` is looked at, and `value` is used only when
  // neither is reported. Messages carry the file name without its directory.
  if (file.missing) return {std::nullopt, name + ": cannot be read"};
  if (!file.problem.empty()) return {std::nullopt, name + ": " + file.problem};
  return ParseLevel(file.value, name, mode, index);
}

LevelLoadResult ReadLevelFields(const json& json, const std::string& fileName, int mode,
                                int index) {
  // Catches the parsers' own errors and those the JSON library throws on access; other exceptions
  // pass on to the caller. The parameter `json` hides the type alias in this function, which is
  // why the library's exception is named in full.
  try {
    LevelData level = ParseFields(json, mode, index);
    level.file = fileName;
    return {std::move(level), ""};
  } catch (const LevelError& error) {
    // Messages can quote keys and strings from the file, so the text goes through OneLineProblem
    // before it is joined to the file name.
    return {std::nullopt, fileName + ": " + OneLineProblem(error.what())};
  } catch (const nlohmann::json::exception& error) {
    return {std::nullopt, fileName + ": " + OneLineProblem(error.what())};
  }
}

LevelLoadResult ParseLevel(const json& json, const std::string& fileName, int mode, int index) {
  LevelLoadResult result = ReadLevelFields(json, fileName, mode, index);
  // An error from reading already carries the file name and is returned unchanged. CheckLevel
  // needs a filled level, so it runs only after this test.
  if (!result.level) return result;
  if (const std::string problem = CheckLevel(*result.level); !problem.empty()) {
    // The level that was read is dropped here, so a result never holds both a level and an error.
    return {std::nullopt, fileName + ": " + problem};
  }
  return result;
}

// `fileName` is only a label for error lines and for the level's `file` field; nothing is opened
// under that name.
LevelLoadResult ParseLevelText(std::string_view text, const std::string& fileName, int mode,
                               int index) {
  engine::JsonRead read = engine::ParseJson(text, kMaxLevelJsonDepth);
  if (!read.problem.empty()) return {std::nullopt, fileName + ": " + read.problem};
  return ParseLevel(read.value, fileName, mode, index);
}

}  // namespace game
