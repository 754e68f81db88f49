#include "app/Launcher.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/HeadlessRun.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PlayerPrefs.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

constexpr int kBadArgument = 2;

int Fail(const std::string& message) {
  std::cerr << "skyramp: " << message << "\n";
  return kBadArgument;
}

std::filesystem::path DefaultSettingsFile() {
  // The settings ship beside the sources; an installed build would point SKYRAMP_ASSETS elsewhere.
  if (const char* assets = std::getenv("SKYRAMP_ASSETS")) {
    return std::filesystem::path(assets) / "settings.json";
  }
  return std::filesystem::path(SKYRAMP_ASSET_DIR) / "settings.json";
}

bool ConfigureLog(const LaunchOptions& options, std::string& error) {
  engine::LogLevel level = engine::LogLevel::Info;
  engine::ParseLogLevel(options.logLevel, level);
  engine::Debug::SetMinimumLevel(level);
  if (!options.logFile.empty() && !engine::Debug::SetLogFile(options.logFile)) {
    error = "cannot open log file " + options.logFile;
    return false;
  }
  return true;
}

bool LoadSettings(const LaunchOptions& options, std::string& error) {
  const std::filesystem::path file = options.settingsFile.empty()
                                         ? DefaultSettingsFile()
                                         : std::filesystem::path(options.settingsFile);
  if (options.settingsFile.empty() && !std::filesystem::exists(file)) return true;
  if (!engine::BuildSettings::LoadFile(file, error)) return false;
  if (!options.platform.empty()) engine::BuildSettings::Set("platform.kind", options.platform);
  return true;
}

bool StartScene(const LaunchOptions& options, std::string& error) {
  const std::string& scene = options.scene.empty() ? std::string("0") : options.scene;
  int index = -1;
  const auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  const bool numeric = ec == std::errc() && end == scene.data() + scene.size();
  if (numeric ? !engine::SceneManager::IsRegistered(index)
              : !engine::SceneManager::IsRegistered(scene)) {
    error = "--scene " + scene + ": no such scene";
    return false;
  }
  if (numeric) {
    engine::SceneManager::LoadScene(index);
  } else {
    engine::SceneManager::LoadScene(scene);
  }
  return true;
}

}  // namespace

int Launch(const LaunchOptions& options) {
  std::string error;
  if (!ConfigureLog(options, error) || !LoadSettings(options, error)) return Fail(error);

  engine::DataDirectory dataDir(engine::DataDirectory::Resolve(options.dataDir));
  if (!dataDir.EnsureExists())
    return Fail("cannot create data directory " + dataDir.root().string());
  engine::DataDirectory::SetCurrent(dataDir);
  engine::PlayerPrefs::Open(dataDir.root());
  for (const auto& [key, value] : options.presetInts) engine::PlayerPrefs::SetInt(key, value);

  engine::World world;
  engine::Random::InitState(options.seed.value_or(0));
  game::RegisterScenes();
  if (!StartScene(options, error)) {
    engine::PlayerPrefs::Close();
    return Fail(error);
  }

  const int code = RunHeadless(world, options);
  engine::PlayerPrefs::Close();
  return code;
}

}  // namespace app
