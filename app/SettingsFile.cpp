#include "app/SettingsFile.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/BuildSettings.h"
#include "engine/storage/AssetDirectory.h"
#include "engine/storage/DataFile.h"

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

// The settings are a few kilobytes of plain sections.
constexpr std::uintmax_t kMaxSettingsBytes = 1u << 20;
constexpr int kMaxSettingsDepth = 16;

nlohmann::json ReadShipped(const std::filesystem::path& file) {
  engine::JsonFileRead shipped = engine::ReadJsonFile(file, kMaxSettingsBytes, kMaxSettingsDepth);
  return shipped.value.is_object() ? std::move(shipped.value) : nlohmann::json::object();
}

bool LoadFile(const LaunchOptions& options, std::string& error) {
  const std::filesystem::path shipped = DefaultSettingsFile();
  const std::filesystem::path file =
      options.settingsFile.empty() ? shipped : std::filesystem::path(options.settingsFile);
  // A folder or a pipe would fail in the middle of reading or wait forever for a writer.
  engine::JsonFileRead read = engine::ReadJsonFile(file, kMaxSettingsBytes, kMaxSettingsDepth);
  if (read.missing && options.settingsFile.empty()) return true;
  if (!read.problem.empty()) {
    error = "settings file " + file.string() + " " + read.problem;
    return false;
  }
  if (!read.value.is_object()) {
    error = "settings file " + file.string() + " is not a JSON object";
    return false;
  }
  engine::BuildSettings::Load(std::move(read.value));
  std::error_code ec;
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
