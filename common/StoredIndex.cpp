/*
 * Replaces stored numbers that would index outside their array with 0: for size 4, 3 passes while
 * 4 and -1 become 0. The size must be at least 1, since 0 is returned even for an empty array.
 */
#include "common/StoredIndex.h"

#include <string>

#include "common/PrefKeys.h"
#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

int StoredIndexOrZero(std::string_view key, int value, int size) {
  if (value >= 0 && value < size) return value;
  engine::Debug::LogWarning("stored \"" + std::string(key) + "\" = " + std::to_string(value) +
                            " is outside 0.." + std::to_string(size - 1) + ", using 0");
  return 0;
}

int ReadStoredIndex(std::string_view key, int size, bool logFallback) {
  const int value = engine::PlayerPrefs::GetInt(key);
  // Repeats the range test because StoredIndexOrZero logs on every fallback.
  if (!logFallback) return value >= 0 && value < size ? value : 0;
  return StoredIndexOrZero(key, value, size);
}

int StoredMode(bool logFallback) {
  return ReadStoredIndex(PrefKeys::Mode, kModeCount, logFallback);
}

}  // namespace game
