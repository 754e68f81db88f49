/*
 * Puts unreadable or malformed files where the game expects its data and checks how three readers
 * cope. The same list of files goes to the level loader, the vehicle tuning and the garage prices.
 * A level is refused with an error, while the other two log one line and carry on with built-in
 * values. In each case the message must name both the file and the problem.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "garage/GarageData.h"
#include "scenes/level/LevelLoader.h"
#include "tests/support/TestWorld.h"
#include "vehicles/VehicleLayout.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the file is complete before a reader
// opens it.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

/// A file put where a data file belongs, and the problem its reader must name.
struct HostileFile {
  const char* name;
  // Gets a path where nothing exists yet; creating a directory, FIFO or link there would otherwise
  // fail.
  std::function<void(const fs::path&)> make;
  const char* problem;
};

// The kind of file has to be checked before reading: opening a FIFO without a writer blocks, and
// /dev/zero never ends. OverSize is 2,097,154 bytes against a limit of 1,048,576. 1e400 is valid
// JSON but exceeds the largest double, about 1.8e308, whereas NaN isn't JSON at all.
const HostileFile kHostileFiles[] = {
    {"Directory", [](const fs::path& p) { fs::create_directory(p); },
     "is not a regular file (a directory)"},
    {"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "is not a regular file (a FIFO)"},
    {"DevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
     "is not a regular file (a device)"},
    {"OverSize", [](const fs::path& p) { WriteText(p, "{}" + std::string(2u << 20, ' ')); },
     "is larger than 1048576 bytes"},
    {"DeepNesting",
     [](const fs::path& p) {
       // About 200 KB, below the size limit, so the file gets as far as the nesting check.
       WriteText(p, R"({"items": [{"tag": "Ring", "at": 10, "x": )" + std::string(100000, '[') +
                        std::string(100000, ']') + "}]}");
     },
     "nests deeper than"},
    {"NumberOverflow", [](const fs::path& p) { WriteText(p, R"({"time": 1e400})"); },
     "number overflow"},
    {"NotANumber", [](const fs::path& p) { WriteText(p, R"({"time": NaN})"); },
     "is not valid JSON"},
};

class HostileDataFile : public ::testing::TestWithParam<HostileFile> {
 protected:
  engine::test::TestWorld world;
  // Initialized from `world`, which therefore has to be declared first.
  const fs::path dir = world.dataDirectory() / "assets";

  void SetUp() override { fs::create_directories(dir); }
  fs::path Make(const char* fileName) {
    const fs::path path = dir / fileName;
    GetParam().make(path);
    return path;
  }
};

TEST_P(HostileDataFile, ALevelIsRefusedWithOneLineNamingTheFile) {
  const LevelLoadResult result = LoadLevelFile(Make("career_03.json"), 0, 3);
  EXPECT_FALSE(result.level);
  // rfind with position 0 matches only at the start, so the line must begin with the file name.
  EXPECT_EQ(result.error.rfind("career_03.json: ", 0), 0u) << result.error;
  EXPECT_NE(result.error.find(GetParam().problem), std::string::npos) << result.error;
  EXPECT_EQ(result.error.find('\n'), std::string::npos);
}

TEST_P(HostileDataFile, TheVehicleTuningFallsBackToTheBuiltInHandling) {
  const fs::path file = Make("vehicles.json");
  GarageVehicleSpec(0);  // the catalog exists before the file changes
  world.log().Clear();
  ::setenv("SKYRAMP_ASSETS", dir.c_str(), 1);
  // The variable is set for this one reload only, so no other reader picks up the test directory.
  ReloadVehicleSpecs();
  ::unsetenv("SKYRAMP_ASSETS");
  ASSERT_EQ(world.log().lines().size(), 1u);
  const std::string& line = world.log().lines()[0].text;
  EXPECT_EQ(line.rfind("Vehicle tuning " + file.string() + " ", 0), 0u) << line;
  EXPECT_NE(line.find(GetParam().problem), std::string::npos) << line;
  EXPECT_EQ(GarageVehicleSpec(0).def.mass, ClassGeometry(VehicleClass::Car).mass);
  // The catalog is shared beyond this test, so the tuning is read again with the variable gone.
  ReloadVehicleSpecs();
}

TEST_P(HostileDataFile, TheGarageFallsBackToTheBuiltInPrices) {
  const fs::path file = Make("garage.json");
  // No such file is created, so this yields the built-in prices to compare with. It comes before
  // the log is cleared, so whatever it logs isn't counted below.
  const GarageData builtIn = GarageData::Load(dir / "absent.json");
  world.log().Clear();
  const GarageData data = GarageData::Load(file);
  ASSERT_EQ(world.log().lines().size(), 1u);
  const std::string& line = world.log().lines()[0].text;
  EXPECT_EQ(line.rfind("Garage data " + file.string() + ": ", 0), 0u) << line;
  EXPECT_NE(line.find(GetParam().problem), std::string::npos) << line;
  EXPECT_EQ(data.Vehicle(5).price, builtIn.Vehicle(5).price);
  EXPECT_EQ(data.rimPrice, builtIn.rimPrice);
}

// Runs all three tests on each of the seven files. The name becomes part of the test's name, so it
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, HostileDataFile, ::testing::ValuesIn(kHostileFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
