/*
 * Checks where the data directory is placed, which file names it accepts, and how its calls treat
 * ordinary, absent and rejected entries. Resolve gets its inputs as arguments, so these cases need
 * no change to the real environment. The file tests work inside the fixture's scratch directory
 * and use the log to tell outcomes that must stay silent, such as an absent file, from those that
 * must leave a line.
 */
#include "engine/storage/DataDirectory.h"

#include <gtest/gtest.h>

#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using test::ListNames;
using test::ReadFile;
using test::StorageTest;
using test::WriteFile;

struct ResolveCase {
  const char* explicitPath;
  const char* xdg;
  const char* home;
  const char* expected;
};

// An empty string counts as unset. The explicit path is taken as it stands, even when relative,
// while the XDG and home results get a skyramp folder appended.
TEST(DataDirectoryResolve, FollowsExplicitThenXdgThenHome) {
  const ResolveCase cases[] = {
      {"/data/here", "/xdg", "/home/u", "/data/here"},
      {"rel/dir", "/xdg", "/home/u", "rel/dir"},
      {"", "/xdg", "/home/u", "/xdg/skyramp"},
      {"", "", "/home/u", "/home/u/.local/share/skyramp"},
      // A relative XDG_DATA_HOME is invalid by the XDG rules and ignored.
      {"", "relative/xdg", "/home/u", "/home/u/.local/share/skyramp"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataDirectory::Resolve(c.explicitPath, c.xdg, c.home),
              std::filesystem::path(c.expected))
        << c.explicitPath << " | " << c.xdg << " | " << c.home;
  }
}

TEST(DataDirectoryResolve, NoEnvironmentFallsBackToWorkingFolderWithWarning) {
  test::LogCapture log;
  // Keeps the expected warning off the console while the capture still receives it. The checks in
  // between are EXPECTs, so a failing one still reaches the line that turns the console back on.
  Debug::SetConsoleEnabled(false);
  EXPECT_EQ(DataDirectory::Resolve("", "", ""), std::filesystem::path("skyramp-data"));
  EXPECT_EQ(log.lines().size(), 1u);
  Debug::SetConsoleEnabled(true);
}

TEST(DataDirectoryNames, AcceptsOnlyPlainFileNames) {
  for (const std::string_view good : {"vehicle3Data", "prefs.sqlite3", ".hidden", "a b", "x.y.z"}) {
    EXPECT_TRUE(DataDirectory::IsValidFileName(good)) << good;
  }
  // The length of 4 keeps the NUL and the c in the string; without it the constructor would stop
  // after ab.
  const std::string withNul("ab\0c", 4);
  // The a..b entry shows that two dots in a row are refused even inside a name that has no
  // separator.
  for (const std::string_view bad :
       {std::string_view(""), std::string_view("."), std::string_view(".."),
        std::string_view("../x"), std::string_view("a/b"), std::string_view("/etc/passwd"),
        std::string_view("x/.."), std::string_view("a..b"), std::string_view(withNul)}) {
    EXPECT_FALSE(DataDirectory::IsValidFileName(bad)) << bad;
  }
}

using DataDirectoryTest = StorageTest;

TEST_F(DataDirectoryTest, RejectedNamesTouchNothingAndLogOneLineEach) {
  const DataDirectory data(dir_ / "data");
  ASSERT_TRUE(data.EnsureExists());
  // This file sits where ../x leads from the data folder, so an accepted name would overwrite or
  // delete it.
  WriteFile(dir_ / "x", "outside");
  const std::string withNul("x\0y", 3);
  for (const std::string_view name : {std::string_view("../x"), std::string_view(withNul)}) {
    // Cleared for each name, so the four calls below must give exactly four lines. The escape
    // check after the loop therefore sees only the lines of the last name, the one with the NUL.
    log_.Clear();
    EXPECT_FALSE(data.WriteAllText(name, "evil"));
    EXPECT_FALSE(data.ReadAllText(name).has_value());
    EXPECT_FALSE(data.Exists(name));
    EXPECT_FALSE(data.Delete(name));
    EXPECT_EQ(log_.CountContaining("Rejected data file name"), 4);
  }
  EXPECT_EQ(ReadFile(dir_ / "x"), "outside");
  EXPECT_TRUE(ListNames(data.root()).empty());
  EXPECT_EQ(log_.CountContaining("\\x00"), 4) << "control bytes are escaped in the log line";
}

TEST_F(DataDirectoryTest, WritesReadsAndDeletesFiles) {
  const DataDirectory data(dir_ / "nested" / "data");
  // Neither nested nor data exists yet, so this also covers looking into a directory that is
  // missing altogether.
  EXPECT_FALSE(data.Exists("cache.json"));
  EXPECT_FALSE(data.ReadAllText("cache.json").has_value());
  EXPECT_TRUE(log_.lines().empty()) << "an absent file is not an error";

  ASSERT_TRUE(data.WriteAllText("cache.json", "{\"a\":1}"));  // creates the folders
  EXPECT_TRUE(data.Exists("cache.json"));
  EXPECT_EQ(data.ReadAllText("cache.json"), "{\"a\":1}");
  ASSERT_TRUE(data.WriteAllText("cache.json", "2"));
  EXPECT_EQ(data.ReadAllText("cache.json"), "2");

  const std::vector<std::uint8_t> bytes = {0, 1, 255, 0, 7};
  ASSERT_TRUE(data.WriteAllBytes("blob", bytes));
  EXPECT_EQ(data.ReadAllBytes("blob"), bytes);
  ASSERT_TRUE(data.WriteAllBytes("empty", {}));
  // An empty file gives an optional that holds zero bytes, while an absent file gives an optional
  // without a value.
  EXPECT_EQ(data.ReadAllBytes("empty"), std::vector<std::uint8_t>{});

  EXPECT_TRUE(data.Delete("blob"));
  EXPECT_FALSE(data.Exists("blob"));
  EXPECT_TRUE(data.Delete("blob")) << "deleting an absent file leaves it absent";
  EXPECT_EQ(ListNames(data.root()), (std::vector<std::string>{"cache.json", "empty"}));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(DataDirectoryTest, UnreadableEntriesAndUncreatableFoldersAreLogged) {
  const DataDirectory data(dir_.path());
  std::filesystem::create_directory(dir_ / "sub");
  // A directory does not count as an existing data file, yet reading it is logged, unlike reading
  // an entry that is absent.
  EXPECT_FALSE(data.Exists("sub"));
  EXPECT_FALSE(data.ReadAllBytes("sub").has_value());
  EXPECT_EQ(log_.CountContaining("Could not read"), 1);

  WriteFile(dir_ / "file", "x");
  // The path runs through a regular file, so the folder cannot be created and the write stops
  // there with a single line.
  const DataDirectory blocked(dir_ / "file" / "data");
  log_.Clear();
  EXPECT_FALSE(blocked.WriteAllText("a", "b"));
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].text.find("Could not create the data directory"), std::string::npos);
}

TEST_F(DataDirectoryTest, CurrentIsReplaceable) {
  DataDirectory::SetCurrent(DataDirectory(dir_.path()));
  EXPECT_EQ(DataDirectory::Current().root(), dir_.path());
  ASSERT_TRUE(DataDirectory::Current().WriteAllText("f", "v"));
  EXPECT_EQ(ReadFile(dir_ / "f"), "v");
}

}  // namespace
}  // namespace engine
