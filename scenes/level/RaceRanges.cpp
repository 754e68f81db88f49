/*
 * Lists the lowest and highest allowed value, with its unit, for the numbers in a level's race
 * data.
 */
#include "scenes/level/RaceRanges.h"

namespace game {

namespace {

constexpr double kAlong = 5000.0;  // a track's longest length

// The limits for "speeds" match the 1 to 60 that CheckRace accepts.
constexpr engine::NumberRange kRace[] = {
    {"finish", 0, kAlong, "m"}, {"at", 0, kAlong, "m"},     {"checkpoints", 0, kAlong, "m"},
    {"laps", 0, kAlong, "m"},   {"offset", -200, 200, "m"}, {"line", -40, 40, "m"},
    {"height", 0, 30, "m"},     {"distance", 0.5, 50, "m"}, {"speeds", 1, 60, "m/s", true},
    {"delay", 0, 120, "s"},     {"speed", 20, 200, "km/h"},
};

}  // namespace

std::span<const engine::NumberRange> RaceNumbers() {
  return kRace;
}

}  // namespace game
