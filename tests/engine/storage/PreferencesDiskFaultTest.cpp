/*
 * Checks how PreferencesStore behaves when SQLite's file layer reports errors. The parameterized
 * tests save a store on a healthy disk, copy its bytes, reopen it through a FaultyVfs and expect a
 * store in memory, one log line and an unchanged file. A last healthy open shows that the old
 * values were kept. A separate test lets the disk fill up after a good open, where later saves
 * must fail and leave the saved value in place.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/FaultyVfs.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using test::DiskFaults;
using test::Matching;
using test::ReadFile;

struct FaultCase {
  const char* name;
  DiskFaults faults;
  const char* reason;  // part of the line
  bool readable;       // what the file holds can still be read
};

// gtest finds this overload by argument-dependent lookup and prints the case name on failure
// instead of the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class PreferencesDiskFaultTest : public test::StorageTest,
                                 public ::testing::WithParamInterface<FaultCase> {
 protected:
  std::filesystem::path File() const { return dir_ / std::string(PreferencesStore::kFileName); }

  // A store holding progress, closed cleanly; `walMode` false leaves it in rollback-journal mode,
  // so opening it has to write to switch.
  void MakeStore(bool walMode) {
    {
      // The block closes the store before the raw connection opens below; SQLite cannot leave WAL
      // mode while another connection has the file open.
      auto store = PreferencesStore::Open(dir_.path());
      ASSERT_TRUE(store->SetInt("Coins", 1234));
      ASSERT_TRUE(store->SetString("name", "Ada"));
    }
    if (!walMode) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr),
                SQLITE_OK);
      sqlite3_close(db);
    }
    log_.Clear();
  }

  void ExpectKeptAndWorkingInMemory(bool walMode) {
    MakeStore(walMode);
    // Taken after the mode switch and before any fault, so the comparison at the end covers what
    // the faulty open could have changed.
    const std::string before = ReadFile(File());
    {
      // Declared before the store, so it is destroyed after it; the healthy open further down
      // relies on this block having ended.
      test::FaultyVfs vfs(GetParam().faults);
      auto store = PreferencesStore::Open(dir_.path());
      EXPECT_TRUE(store->inMemory());
      ASSERT_EQ(log_.lines().size(), 1u);
      const std::string& line = log_.lines()[0].text;
      EXPECT_NE(line.find(File().string()), std::string::npos) << line;
      EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
      EXPECT_NE(line.find("left untouched"), std::string::npos) << line;
      // The in-memory store takes over the saved values when the file can be read: Coins is 1234
      // for FullDisk, but 0, the default, for NoPermission.
      EXPECT_EQ(store->GetInt("Coins"), GetParam().readable ? 1234 : 0);
      EXPECT_EQ(store->GetString("name"), GetParam().readable ? "Ada" : "");
      // The run goes on with working preferences.
      EXPECT_TRUE(store->SetInt("Coins", 99));
      EXPECT_EQ(store->GetInt("Coins"), 99);
    }
    EXPECT_TRUE(
        Matching(dir_.path(), std::string(PreferencesStore::kFileName) + ".corrupt-").empty())
        << "nothing was moved aside";
    EXPECT_TRUE(ReadFile(File()) == before) << "the file is unchanged";
    // SQLite may leave its empty log and index beside the file; nothing was logged into them.
    const auto wal = File().string() + "-wal";
    if (std::filesystem::exists(wal)) {
      EXPECT_EQ(std::filesystem::file_size(wal), 0u);
    }
    log_.Clear();
    auto healthy = PreferencesStore::Open(dir_.path());
    EXPECT_FALSE(healthy->inMemory());
    // Still 1234, not the 99 set above: writes to the in-memory store do not reach the file.
    EXPECT_EQ(healthy->GetInt("Coins"), 1234);
    EXPECT_TRUE(log_.lines().empty());
  }
};

TEST_P(PreferencesDiskFaultTest, WalStoreIsLeftUntouched) {
  ExpectKeptAndWorkingInMemory(true);
}

TEST_P(PreferencesDiskFaultTest, RollbackJournalStoreIsLeftUntouched) {
  ExpectKeptAndWorkingInMemory(false);
}

// Four faults against two journal modes make eight tests. gtest builds test names from the
// returned text, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Faults, PreferencesDiskFaultTest,
    ::testing::Values(
        FaultCase{"FullDisk", {SQLITE_FULL, false, SQLITE_OK}, "", true},
        FaultCase{"WriteIoError", {SQLITE_IOERR_WRITE, false, SQLITE_OK}, "", true},
        FaultCase{"ReadOnlyFile", {SQLITE_OK, true, SQLITE_OK}, "read-only", true},
        FaultCase{"NoPermission", {SQLITE_OK, false, SQLITE_CANTOPEN}, "unable to open", false}),
    [](const auto& info) { return std::string(info.param.name); });

using PreferencesFullDiskTest = test::StorageTest;

TEST_F(PreferencesFullDiskTest, ADiskThatFillsUpDuringTheRunLeavesTheStoreAsLastSaved) {
  {
    test::FaultyVfs vfs({});
    auto store = PreferencesStore::Open(dir_.path());
    ASSERT_FALSE(store->inMemory());
    ASSERT_TRUE(store->SetInt("Coins", 1234));
    // The fault starts after one good save, so it hits the write path and not the fallback taken
    // at open.
    vfs.Set({SQLITE_FULL, false, SQLITE_OK});
    log_.Clear();
    EXPECT_FALSE(store->SetInt("Coins", 2000));
    EXPECT_FALSE(store->SetString("name", "Ada"));
    EXPECT_EQ(store->GetInt("Coins"), 1234);
    ASSERT_EQ(log_.lines().size(), 1u) << "one line for the run of failures";
    EXPECT_NE(log_.lines()[0].text.find("database or disk is full"), std::string::npos)
        << log_.lines()[0].text;
  }
  log_.Clear();
  auto reopened = PreferencesStore::Open(dir_.path());
  EXPECT_FALSE(reopened->inMemory());
  EXPECT_EQ(reopened->GetInt("Coins"), 1234);
  EXPECT_FALSE(reopened->HasKey("name"));
  EXPECT_EQ(reopened->IntegrityCheck(), "ok");
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_TRUE(
      Matching(dir_.path(), std::string(PreferencesStore::kFileName) + ".corrupt-").empty());
}

}  // namespace
}  // namespace engine
