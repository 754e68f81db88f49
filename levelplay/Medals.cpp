/*
 * Derives four time limits from a level's author time, grades a finish against them and checks
 * stored medals for gold throughout. The comparisons and casts rely on Medal running upwards from
 * None to Author without gaps.
 */
#include "levelplay/Medals.h"

#include <cmath>
#include <utility>

#include "common/PrefKeys.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

namespace {

// Rounds up to a tenth. The small subtraction absorbs float noise: 33.000004 s becomes 33.0, not
// 33.1, while 34.353 s becomes 34.4.
float TenthUp(float seconds) {
  return std::ceil(seconds * 10.0f - 1e-3f) / 10.0f;
}

}  // namespace

// An author time of 31.23 s gives 31.3 for author, 34.4 for gold, 39.1 for silver and 43.8 for
// bronze. A zero, negative or non-finite time gives no medals at all.
std::optional<MedalTimes> MedalTimesFor(float authorTime) {
  if (!std::isfinite(authorTime) || authorTime <= 0.0f) return std::nullopt;
  MedalTimes times;
  times.author = TenthUp(authorTime);
  times.gold = TenthUp(authorTime * 1.1f);
  times.silver = TenthUp(authorTime * 1.25f);
  times.bronze = TenthUp(authorTime * 1.4f);
  return times;
}

// Limits are inclusive and tested from the tightest to the loosest, so the first match is the best
// medal earned.
Medal MedalFor(float seconds, const MedalTimes& times) {
  if (!std::isfinite(seconds) || seconds < 0.0f) return Medal::None;
  if (seconds <= times.author) return Medal::Author;
  if (seconds <= times.gold) return Medal::Gold;
  if (seconds <= times.silver) return Medal::Silver;
  if (seconds <= times.bronze) return Medal::Bronze;
  return Medal::None;
}

float TimeFor(Medal medal, const MedalTimes& times) {
  switch (medal) {
    case Medal::Bronze:
      return times.bronze;
    case Medal::Silver:
      return times.silver;
    case Medal::Gold:
      return times.gold;
    case Medal::Author:
      return times.author;
    case Medal::None:
      break;
  }
  return 0.0f;
}

std::optional<Medal> NextMedal(Medal medal) {
  // Stops before the cast below could step past the last enumerator.
  if (medal >= Medal::Author) return std::nullopt;
  return static_cast<Medal>(static_cast<int>(medal) + 1);
}

std::string_view MedalName(Medal medal) {
  switch (medal) {
    case Medal::Bronze:
      return "BRONZE";
    case Medal::Silver:
      return "SILVER";
    case Medal::Gold:
      return "GOLD";
    case Medal::Author:
      return "AUTHOR";
    case Medal::None:
      break;
  }
  return "";
}

engine::Color MedalColor(Medal medal) {
  switch (medal) {
    case Medal::Bronze:
      return {0.80f, 0.52f, 0.30f, 1.0f};
    case Medal::Silver:
      return {0.80f, 0.84f, 0.90f, 1.0f};
    case Medal::Gold:
      return {1.0f, 0.80f, 0.18f, 1.0f};
    case Medal::Author:
      return {0.40f, 0.90f, 0.75f, 1.0f};
    case Medal::None:
      break;
  }
  return engine::Color::clear();
}

// The range is checked before the cast, so an out-of-range number never becomes a Medal that would
// compare above Author.
Medal StoredMedal(int value) {
  return value >= 0 && value <= static_cast<int>(Medal::Author) ? static_cast<Medal>(value)
                                                                : Medal::None;
}

bool GoldOnEveryLevel() {
  // Pairs each mode number with its level count; levels are numbered from 0, and the first one
  // below gold settles the answer.
  for (const auto& [mode, count] :
       {std::pair{0, kCareerLevelCount}, std::pair{2, kKidsLevelCount}}) {
    for (int level = 0; level < count; ++level) {
      const int stored = engine::PlayerPrefs::GetInt(PrefKeys::BestMedal(mode, level));
      if (StoredMedal(stored) < Medal::Gold) return false;
    }
  }
  return true;
}

}  // namespace game
