// Feeds arbitrary bytes through what a level file goes through before anything is built: the
// bounded JSON parse, the field reader with its ranges and the level checks, and for a level that
// loads, the writer and the loader again. A crash, a hang, a sanitizer report, a refusal that is
// not one line naming the file, or a written level that reads back different is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/DataFile.h"
#include "scenes/level/LevelChecks.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/level/LevelRanges.h"
#include "scenes/level/LevelWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The file reader refuses larger files before parsing them.
  if (size > game::kMaxLevelFileBytes) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::JsonRead read = engine::ParseJson(text, game::kMaxLevelJsonDepth);
  if (!read.problem.empty()) return 0;

  // Career (an odd and an even slot), the free map, kids and race levels follow different rules.
  static constexpr std::pair<int, int> kSlots[] = {{0, 3}, {0, 4}, {1, 20}, {2, 1}, {3, 2}};
  const auto [mode, index] = kSlots[size % std::size(kSlots)];
  const game::LevelLoadResult result = game::ParseLevel(read.value, "fuzz.json", mode, index);
  if (result.level) {
    if (!std::isfinite(game::TrackLength(*result.level))) __builtin_trap();
    // What the editor saves of a level reads back as the same level.
    const std::string written = game::WriteLevelText(*result.level);
    const game::LevelLoadResult again = game::ParseLevelText(written, "fuzz.json", mode, index);
    if (!again.level || !(*again.level == *result.level)) __builtin_trap();
  } else if (result.error.rfind("fuzz.json: ", 0) != 0 ||
             result.error.find('\n') != std::string::npos) {
    __builtin_trap();
  }
  return 0;
}
