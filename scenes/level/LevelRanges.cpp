#include "scenes/level/LevelRanges.h"

namespace game {

namespace {

using engine::NumberRange;

// Beyond a track's longest length (5 km) nothing along it can lie. The world rules for the
// origin (within 5 km of the centre, 0–400 m high) are checked with the level; this only keeps
// the number where a float still holds metres.
constexpr double kAlong = 5000.0;
constexpr double kWorld = 100000.0;

constexpr NumberRange kLevel[] = {
    {"time", 30, 900, "s"},
    {"authorTime", 1, 900, "s"},
    {"reward", 0, 100000, "coins", true},
    {"checkpoints", 0, 500, "gates", true},
    {"heading", -720, 720, "degrees"},
    {"width", 4, 80, "m"},
    {"ground", 0, 1000, "m"},
    {"vehicle", 0, kAlong, "m"},
    {"start", 0, kAlong, "m"},
    {"end", -1, kAlong, "m"},  // negative: 4 m before the track end
    {"origin", -kWorld, kWorld, "m"},
    {"slot", 0, 20, "", true},
};

constexpr NumberRange kSegment[] = {
    {"length", 2, 400, "m"},  // shorter pieces only multiply the geometry
    {"turn", -1080, 1080, "degrees"},
    {"climb", -200, 200, "m"},
    {"bank", -70, 70, "degrees"},
    {"width", 0, 80, "m"},  // 0 keeps the level's width
    {"wall", 1, 10, "m"},
    {"steps", 1, 8, "steps", true},
    {"apart", 0, 60, "m"},
    {"speed", 0, 250, "km/h"},
};

constexpr NumberRange kItem[] = {
    {"at", 0, kAlong, "m"},
    {"offset", -1000, 1000, "m"},
    {"height", -50, 200, "m"},
    {"pos", -kWorld, kWorld, "m"},  // on the ground: checked with the level
    {"heading", -720, 720, "degrees"},
};  // an item's extras have their ranges in the item registry

constexpr NumberRange kChain[] = {
    {"origin", -kWorld, kWorld, "m"},  // on the ground: checked with the level
    {"heading", -720, 720, "degrees"},
    {"width", 0, 80, "m"},  // 0 keeps the level's width
};

constexpr NumberRange kPatch[] = {
    {"pos", -kWorld, kWorld, "m"},  // on the ground: checked with the level
    {"heading", -720, 720, "degrees"},
    {"size", 0.5, 100, "m"},
};

constexpr NumberRange kProp[] = {
    {"pos", -kWorld, kWorld, "m"},  // on the ground: checked with the level
    {"heading", -720, 720, "degrees"},
    {"scale", 0.5, 4, ""},
};

constexpr NumberRange kRoute[] = {
    {"chain", 0, static_cast<double>(kMaxLevelChains), "", true},
    {"via", -kWorld, kWorld, "m"},
    {"speed", 10, 150, "km/h"},
};

constexpr NumberRange kIntro[] = {
    {"at", 0, kAlong, "m"},
    {"offset", -200, 200, "m"},
};

constexpr NumberRange kStartRecord[] = {
    {"type", 0, 1, "", true},
    {"delay", 0, 15, "s"},
    {"move", 0, 3, "", true},
    {"offset", -200, 200, "m"},
};

}  // namespace

std::span<const NumberRange> LevelNumbers() {
  return kLevel;
}
std::span<const NumberRange> SegmentNumbers() {
  return kSegment;
}
std::span<const NumberRange> ItemNumbers() {
  return kItem;
}
std::span<const NumberRange> IntroNumbers() {
  return kIntro;
}
std::span<const NumberRange> StartRecordNumbers() {
  return kStartRecord;
}
std::span<const NumberRange> ChainNumbers() {
  return kChain;
}
std::span<const NumberRange> PatchNumbers() {
  return kPatch;
}
std::span<const NumberRange> PropNumbers() {
  return kProp;
}
std::span<const NumberRange> RouteNumbers() {
  return kRoute;
}

}  // namespace game
