/*
 * Holds the race's number rules: an index draw, the stored best place and the ordinal text of a
 * rank.
 */
#include "race/RaceDraw.h"

#include "common/PrefKeys.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

int DrawNoRepeat(int count, int& current, int& last) {
  if (count < 2) {
    current = last = 0;
    return 0;
  }
  // Unequal values skip the draw: current 3 with last 1 returns 3.
  if (last == current) {
    do {
      current = engine::Random::Range(0, count);
    } while (current == last);
  }
  last = current;
  return current;
}

void KeepBestRacePlace(int level, int place) {
  const std::string key = PrefKeys::BestRacePlace(level);
  const int best = engine::PlayerPrefs::GetInt(key);
  // A stored 0 or less means no result yet, so the first valid place is kept.
  if (place > 0 && (best <= 0 || place < best)) engine::PlayerPrefs::SetInt(key, place);
}

std::string PlaceText(int index) {
  if (index < 0) return "";
  const int place = index + 1;
  const int tens = place % 100;
  const int units = place % 10;
  const char* suffix = "th";
  // Place 112 leaves 12 and stays "112th"; 122 leaves 22 and becomes "122nd".
  if (tens < 11 || tens > 13) {
    if (units == 1) suffix = "st";
    if (units == 2) suffix = "nd";
    if (units == 3) suffix = "rd";
  }
  return std::to_string(place) + suffix;
}

}  // namespace game
