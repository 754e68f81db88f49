#pragma once

#include <string>

namespace game {

/// The no-repeat draw of the race: when `current` equals `last`, draws uniformly random indices
/// 0 ≤ i < `count` until one differs from `last`; records it in both and returns it. Both start
/// at 0, so the first draw is never 0 and no two draws in a row are equal. With fewer than two
/// to choose from there is nothing to move to: 0.
int DrawNoRepeat(int count, int& current, int& last);

/// The live place of rank index `index` (0 first): "1st", "2nd", "3rd", "4th", … "11th", "21st";
/// empty for a negative index.
std::string PlaceText(int index);
/// Stores `place` (1 for first) as race level `level`'s best finish when it beats the stored one.
void KeepBestRacePlace(int level, int place);

}  // namespace game
