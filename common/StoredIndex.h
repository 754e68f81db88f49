#pragma once

#include <string_view>

namespace game {

/// A stored index checked against its array: `value` when 0 <= value < size, otherwise 0 with
/// one log line naming the key. Every read of a stored index goes through it.
int StoredIndexOrZero(std::string_view key, int value, int size);
/// Reads `key` from the preferences store and checks it as above; `logFallback` false leaves
/// the log line to the one reader of the scene that reports it (the level controller, the level
/// list, the garage).
int ReadStoredIndex(std::string_view key, int size, bool logFallback = true);
/// The stored "Mode" (0 career, 1 free, 2 kids, 3 race) through the checked read: out of range
/// it is career mode, for every component alike.
int StoredMode(bool logFallback = false);

}  // namespace game
