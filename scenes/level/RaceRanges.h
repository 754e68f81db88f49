#pragma once

#include <cstddef>
#include <span>

#include "engine/storage/NumberRange.h"

namespace game {

// What the race data of a level file may hold at most.
inline constexpr std::size_t kMaxRaceOpponents = 12;
inline constexpr std::size_t kMaxRaceMarks = 200;  // per list: checkpoints, laps, zones, pads
inline constexpr std::size_t kMaxRaceSpeeds = 16;

/// The allowed range of every number of a level's "race" object and of the objects in it.
std::span<const engine::NumberRange> RaceNumbers();

}  // namespace game
