#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace game {

/// What a finished career or kids level earns for its time: pride only, nothing is paid for it.
enum class Medal { None = 0, Bronze, Silver, Gold, Author };

/// The slowest time (seconds) that still earns each medal.
struct MedalTimes {
  float bronze = 0.0f;
  float silver = 0.0f;
  float gold = 0.0f;
  float author = 0.0f;
};

/// Medal times from the level's author time (the autopilot's clean run): gold within 10 %, silver
/// 25 %, bronze 40 %, each rounded up to a tenth of a second. No times for an author time of 0.
std::optional<MedalTimes> MedalTimesFor(float authorTime);
/// The best medal a run of `seconds` earns.
Medal MedalFor(float seconds, const MedalTimes& times);
/// The time that earns `medal` (None and out-of-range medals give 0).
float TimeFor(Medal medal, const MedalTimes& times);
/// The medal above `medal`, or nothing above the author medal.
std::optional<Medal> NextMedal(Medal medal);
/// "BRONZE", "SILVER", "GOLD", "AUTHOR"; empty for None.
std::string_view MedalName(Medal medal);
engine::Color MedalColor(Medal medal);

/// A stored medal index read back safely (a damaged store gives None).
Medal StoredMedal(int value);

/// Every career and kids level holds a stored gold medal or better.
bool GoldOnEveryLevel();

}  // namespace game
