/*
 * Exercises the static preference calls when nothing was opened, on a directory and in memory.
 * They share one store across the process, so the fixture closes it around each test to keep
 * values from leaking into the next. The log must stay empty in the persistence and in-memory
 * tests, while use before opening leaves one warning.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

class PlayerPrefsTest : public test::StorageTest {
 protected:
  // Closing here as well gives the test an unopened store even if earlier code left one open.
  PlayerPrefsTest() { PlayerPrefs::Close(); }
  ~PlayerPrefsTest() override { PlayerPrefs::Close(); }
};

TEST_F(PlayerPrefsTest, UseBeforeOpenWarnsOnceAndStillWorks) {
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  // The first access without Open sets up an in-memory store and warns; the calls after it reuse
  // that store, hence a single line.
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
  PlayerPrefs::SetInt("Coins", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 5);
  EXPECT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(PlayerPrefs::Store().inMemory());
}

TEST_F(PlayerPrefsTest, OpenedStorePersistsAcrossCloseAndReopen) {
  PlayerPrefs::Open(dir_.path());
  EXPECT_TRUE(PlayerPrefs::IsOpen());
  EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
  PlayerPrefs::SetInt("Sound", 1);
  PlayerPrefs::SetString("a", "rewarded ad is called");
  PlayerPrefs::SetInt("gone", 1);
  PlayerPrefs::DeleteKey("gone");
  // Closing and opening again makes the reads below go through a new store on the same directory.
  PlayerPrefs::Close();

  PlayerPrefs::Open(dir_.path());
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("a"), "rewarded ad is called");
  // The default of -1 tells a deleted key from one that still holds its stored 1.
  EXPECT_EQ(PlayerPrefs::GetInt("gone", -1), -1);
  EXPECT_EQ(PlayerPrefs::Store().file(), dir_ / std::string(PreferencesStore::kFileName));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PlayerPrefsTest, InMemoryStoreStartsEmptyEachTime) {
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::SetInt("Coins", 1);
  // Opening again without a Close replaces the store, and the Coins value goes with the old one.
  PlayerPrefs::OpenInMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PlayerPrefsTest, RevisionMovesWithEveryChangeAndOnlyThen) {
  PlayerPrefs::OpenInMemory();
  // Only differences from this value are tested, so the number the revision starts at does not
  // matter.
  std::uint64_t seen = PlayerPrefs::revision();
  // Whether the revision moved since the last look.
  const auto moved = [&seen] {
    const bool changed = PlayerPrefs::revision() != seen;
    seen = PlayerPrefs::revision();
    return changed;
  };
  PlayerPrefs::GetInt("Coins");
  PlayerPrefs::HasKey("Coins");
  EXPECT_FALSE(moved()) << "reads";
  PlayerPrefs::SetInt("Coins", 5);
  EXPECT_TRUE(moved()) << "SetInt";
  PlayerPrefs::SetString("Name", "x");
  EXPECT_TRUE(moved()) << "SetString";
  PlayerPrefs::DeleteKey("Name");
  EXPECT_TRUE(moved()) << "DeleteKey";
  PlayerPrefs::DeleteAll();
  EXPECT_TRUE(moved()) << "DeleteAll";
  // Open and Close must move the revision too, since they change which store the values come from.
  PlayerPrefs::Open(dir_.path());
  EXPECT_TRUE(moved()) << "Open";
  PlayerPrefs::Close();
  EXPECT_TRUE(moved()) << "Close";
}

}  // namespace
}  // namespace engine
