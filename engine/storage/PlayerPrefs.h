#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PreferencesStore;

/// The game's static access to the process-wide preferences store. Calls made before Open (or
/// after Close) go to a temporary in-memory store, announced by one warning.
class PlayerPrefs {
 public:
  /// Opens the store in `dataDirectory` (see PreferencesStore::Open), replacing any open store.
  static void Open(const std::filesystem::path& dataDirectory);
  static void OpenInMemory();
  static void Close();
  static bool IsOpen();
  /// Changes with every write or delete made here and with every store opened or closed, so a
  /// display of a stored value can skip reading it again while this stays the same.
  static std::uint64_t revision();

  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static void SetInt(std::string_view key, std::int32_t value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// The store behind the facade (opening the temporary one if none is open).
  static PreferencesStore& Store();
};

}  // namespace engine
