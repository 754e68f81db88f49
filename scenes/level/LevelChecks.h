#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/level/LevelData.h"

namespace game {

/// Metres of centre line the segments make (gaps count their flight distance).
float TrackLength(const LevelData& level);

/// The segment at a distance along the track, or −1 beyond its ends.
int SegmentAt(const LevelData& level, float distance);

/// The looks ("day", "sunset", "night") and worlds ("hills", …) a level may name.
std::span<const std::string_view> LevelLooks();
std::span<const std::string_view> LevelWorlds();

/// True for the tags the track items are built for.
bool IsKnownItemTag(std::string_view tag);

/// A problem as one line: a key or a name from a file may hold a line break or another control
/// character, which is written escaped ("\n", "\x01").
std::string OneLineProblem(std::string_view problem);

/// Every inconsistency of a parsed level, each naming what it concerns ("chain 2 segment 4 …",
/// "item 3 (Ring) …"): one per segment or item at most, in the order CheckLevel meets them. The
/// rules that need the roads laid out are skipped while a segment is wrong.
std::vector<std::string> ListLevelProblems(const LevelData& level);

/// The first inconsistency of a parsed level ("item 4 \"at\" 812 is beyond the track end 640"),
/// or empty when the level can be built and played. The range of each number on its own is
/// checked as the file is read (LevelRanges.h); these are the rules between them.
std::string CheckLevel(const LevelData& level);

}  // namespace game
