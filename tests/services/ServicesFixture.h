#pragma once

#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/StaticResets.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/CheckInternetPing_Korvel.h"
#include "services/Data_Korvel.h"
#include "services/SoundManager.h"
#include "tests/support/TestWorld.h"

namespace game::test {

/// A fresh world, an in-memory store, process-start statics and an empty data directory.
class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    engine::PlayerPrefs::OpenInMemory();
    engine::BuildSettings::Reset();
    std::random_device seed;
    dataDir_ = std::filesystem::temp_directory_path() /
               ("skyramp-services-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(dataDir_);
    engine::DataDirectory::SetCurrent(engine::DataDirectory(dataDir_));
  }
  ~ServicesTest() override {
    // The world goes after this body; its objects must not be reachable as instances meanwhile.
    engine::StaticResets::RunAll();
    engine::BuildSettings::Reset();
    engine::PlayerPrefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }

  const std::filesystem::path& dataDir() const { return dataDir_; }

  engine::test::TestWorld w;

 private:
  std::filesystem::path dataDir_;
};

}  // namespace game::test
