/*
 * Pins the order in which the asset folder is chosen: an environment value, the share folder
 * beside the binary, the source tree, and last the configured install prefix. Tests build the
 * candidates in a scratch tree and pass every path in, so the choice does not depend on the
 * machine. Only the last test asks for the real folder of this build.
 */
#include "engine/storage/AssetDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A prefix with bin/skyramp and share/skyramp, a source tree and an install prefix, each with or
// without the settings file that marks a folder of assets.
class AssetDirectoryTest : public ::testing::Test {
 protected:
  // The test name keeps tests of one run apart, and the first removal clears what an earlier run
  // with the same seed may have left.
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("skyramp-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "prefix/bin");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Mark(const char* folder) const {
    const fs::path dir = root_ / folder;
    fs::create_directories(dir);
    std::ofstream(dir / "settings.json") << "{}";
    return dir;
  }
  // Only the path matters, as no such file is created: from prefix/bin/skyramp the lookup gets to
  // prefix/share/skyramp.
  fs::path Executable() const { return root_ / "prefix/bin/skyramp"; }
  fs::path Source() const { return root_ / "source/assets"; }
  fs::path Installed() const { return root_ / "installed/share/skyramp"; }

  fs::path root_;
};

TEST_F(AssetDirectoryTest, EnvironmentWinsEvenOverAnInstalledCopy) {
  Mark("prefix/share/skyramp");
  // Nothing here creates this folder or its settings file, so the environment value is taken as
  // given.
  EXPECT_EQ(ChooseAssetDirectory("/elsewhere", Executable(), Source(), Installed()),
            fs::path("/elsewhere"));
}

TEST_F(AssetDirectoryTest, InstalledPrefixBesideTheBinaryComesBeforeTheSourceTree) {
  const fs::path beside = Mark("prefix/share/skyramp");
  Mark("source/assets");
  EXPECT_EQ(ChooseAssetDirectory("", Executable(), Source(), Installed()), beside);
}

TEST_F(AssetDirectoryTest, BuildTreeFindsTheSourceAssets) {
  const fs::path source = Mark("source/assets");
  // Marked as well, to show that the source tree wins over a valid installed copy.
  Mark("installed/share/skyramp");
  EXPECT_EQ(ChooseAssetDirectory("", Executable(), Source(), Installed()), source);
}

TEST_F(AssetDirectoryTest, FallsBackToTheConfiguredPrefix) {
  // A folder without settings.json is not taken for the assets.
  fs::create_directories(root_ / "prefix/share/skyramp");
  EXPECT_EQ(ChooseAssetDirectory("", Executable(), Source(), Installed()), Installed());
  // An empty path stands for an unknown binary location and rules out the folder beside it. The
  // installed folder is returned although it was never marked, since nothing comes after it.
  EXPECT_EQ(ChooseAssetDirectory("", fs::path(), Source(), Installed()), Installed());
}

TEST(AssetDirectory, ThisBuildFindsItsSettings) {
  EXPECT_TRUE(fs::is_regular_file(AssetPath("settings.json"))) << AssetDirectory();
}

}  // namespace
}  // namespace engine
