#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "scenes/level/LevelLoader.h"

namespace game::test {

/// The level files of the source tree.
inline std::filesystem::path SourceLevels() {
  const char* source = std::getenv("SKYRAMP_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "assets" / "levels";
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
