#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "scenes/level/LevelLoader.h"

namespace game::test {

/// The level files of the source tree.
inline std::filesystem::path SourceLevels() {
  const char* source = std::getenv("SKYRAMP_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "assets" / "levels";
}

/// A level slot: mode (0 career, 1 free, 2 kids) and index.
struct Slot {
  int mode;
  int index;
};

/// Every slot a level file may fill: career 0–19, the free map 20, kids 0–9.
inline std::vector<Slot> AllSlots() {
  std::vector<Slot> slots;
  for (int i = 0; i < 20; ++i) slots.push_back({0, i});
  slots.push_back({1, 20});
  for (int i = 0; i < 10; ++i) slots.push_back({2, i});
  return slots;
}

/// The slots the game cannot do without: career 0–3, the free map, kids 0–1.
inline std::vector<Slot> RequiredSlots() {
  return {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 20}, {2, 0}, {2, 1}};
}

/// A small valid level for tests to bend: a straight start, a curve, a finish line.
inline nlohmann::json MinimalLevel() {
  return nlohmann::json::parse(R"({
    "time": 40, "reward": 300,
    "segments": [
      {"type": "straight", "length": 50},
      {"type": "curve", "length": 40, "turn": 45},
      {"type": "ramp", "length": 12, "climb": 2},
      {"type": "gap", "length": 8, "climb": -1},
      {"type": "straight", "length": 30}
    ],
    "items": [
      {"tag": "Ring1", "at": 20, "offset": 2, "height": 1.5},
      {"tag": "positions", "at": 60},
      {"tag": "FinishLine", "at": 130}
    ]
  })");
}

}  // namespace game::test
