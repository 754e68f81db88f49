#pragma once

#include <string>
#include <vector>

#include "scenes/level/LevelData.h"
#include "scenes/level/LevelLoader.h"

namespace game {

/// What a problem of the level concerns, so the editor can select it.
enum class ProblemSubject { Level, Segment, Item, Chain, Patch, Prop, Route };

/// One problem the loader finds with a level.
struct LevelProblem {
  std::string text;  ///< the loader's words: "segment 3 turns tighter than an 8 m radius"
  ProblemSubject subject = ProblemSubject::Level;
  int chain = 0;   ///< the road of a segment or item: 0 the main one, 1… the free map's chains
  int index = -1;  ///< the segment, item, chain, patch, prop or route step; −1 for the level

  bool operator==(const LevelProblem&) const = default;
};

/// What the loader says of `level` as it would be saved: the problem that stops it reading the
/// file (a value out of its range), or else every rule between values it breaks. Empty when the
/// level loads and plays.
std::vector<LevelProblem> FindLevelProblems(const LevelData& level);

/// `text`, written from `level`, as the loader reads it back: its keys, types and ranges, not the
/// rules between values. The result names the file as `level` does.
LevelLoadResult ReadBackLevel(const std::string& text, const LevelData& level);

/// The subject a problem's text names by its opening words ("chain 2 item 4 (Ring) …").
LevelProblem ProblemFromText(std::string text);

}  // namespace game
