#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The build's settings (assets/settings.json or --settings FILE): advertising identifiers, store
/// links, service addresses and how the simulated SDKs behave. Values are read by dotted path
/// ("ads.rewarded.fill"); a missing or mistyped value gives the caller's fallback. JSON is only
/// declared here, so the many readers do not compile it; a file that sets or finds values includes
/// <nlohmann/json.hpp>.
class BuildSettings {
 public:
  /// Replaces the settings with the file's object; on failure keeps the old ones and says why.
  static bool LoadFile(const std::filesystem::path& path, std::string& error);
  static void Load(nlohmann::json settings);
  /// Sets one value by dotted path (tests and command-line overrides).
  static void Set(std::string_view path, nlohmann::json value);
  static void Reset();

  static const nlohmann::json* Find(std::string_view path);
  static std::string GetString(std::string_view path, std::string_view fallback = "");
  static int GetInt(std::string_view path, int fallback = 0);
  static float GetFloat(std::string_view path, float fallback = 0.0f);
  static bool GetBool(std::string_view path, bool fallback = false);
};

}  // namespace engine
