#include "app/SettingsFile.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/storage/AssetDirectory.h"

#include "engine/core/BuildSettings.h"

namespace app {
namespace {

std::filesystem::path DefaultSettingsFile() {
  return engine::AssetPath("settings.json");
}

// Sections are what the game reads values from: a section given as a number or a list would
// quietly turn every value in it into its default.
bool SectionsAreObjects(const nlohmann::json& shipped, const nlohmann::json& loaded,
                        const std::string& prefix, std::string& misfit) {
  for (const auto& [key, value] : shipped.items()) {
    if (!value.is_object()) continue;
    const auto it = loaded.find(key);
    if (it == loaded.end()) continue;
    const std::string path = prefix.empty() ? key : prefix + "." + key;
    if (!it->is_object()) {
      misfit = "\"" + path + "\" must be an object, not " + std::string(it->type_name());
      return false;
    }
    if (!SectionsAreObjects(value, *it, path, misfit)) return false;
  }
  return true;
}

nlohmann::json ReadShipped(const std::filesystem::path& file) {
  std::ifstream in(file);
  nlohmann::json shipped = nlohmann::json::parse(in, nullptr, false);
  return shipped.is_object() ? shipped : nlohmann::json::object();
}

bool LoadFile(const LaunchOptions& options, std::string& error) {
  const std::filesystem::path shipped = DefaultSettingsFile();
  const std::filesystem::path file =
      options.settingsFile.empty() ? shipped : std::filesystem::path(options.settingsFile);
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (options.settingsFile.empty() && !std::filesystem::exists(status)) return true;
  // A folder or a pipe would fail in the middle of reading or wait forever for a writer.
  if (!std::filesystem::is_regular_file(status)) {
    error = "settings file " + file.string() +
            (std::filesystem::exists(status) ? " is not a regular file" : " does not exist");
    return false;
  }
  try {
    if (!engine::BuildSettings::LoadFile(file, error)) return false;
  } catch (const std::exception& e) {
    error = "settings file " + file.string() + " cannot be read (" + e.what() + ")";
    return false;
  }
  if (std::filesystem::is_regular_file(shipped, ec) && file != shipped) {
    std::string misfit;
    if (!SectionsAreObjects(ReadShipped(shipped), *engine::BuildSettings::Find(""), "", misfit)) {
      error = "settings file " + file.string() + ": " + misfit;
      return false;
    }
  }
  return true;
}

}  // namespace

bool LoadSettings(const LaunchOptions& options, std::string& error) {
  if (!LoadFile(options, error)) return false;
  if (!options.platform.empty()) engine::BuildSettings::Set("platform.kind", options.platform);
  if (options.developer) engine::BuildSettings::Set("developer.enabled", true);
  if (options.noAds) engine::BuildSettings::Set("ads.enabled", false);
  return true;
}

}  // namespace app
