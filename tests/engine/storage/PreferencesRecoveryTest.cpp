/*
 * Exercises what PreferencesStore::Open does with a path it cannot use as a store. Damaged or
 * foreign content is put where the store file belongs, and the open must move it to a .corrupt-
 * name, log one line and start an empty store that survives a reopen. The fallback tests cover two
 * situations where the store lives in memory instead: the folder cannot be made, or another
 * connection holds the lock.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using test::Matching;
using test::ReadFile;
using test::WriteFile;

void Exec(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // sqlite3_open creates the file when it is absent, which the WrongColumns and ForeignTablesOnly
  // cases depend on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A real store with enough rows to span many pages, closed cleanly.
void MakeStore(const std::filesystem::path& dir) {
  auto store = PreferencesStore::Open(dir);
  for (int i = 0; i < 400; ++i) {
    // 400 values of 200 characters make 80,000 bytes of text, so even half the file holds many
    // pages. key1 is among the rows, and its absence later shows that the store was replaced.
    store->SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
  }
}

struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path& dir, const std::filesystem::path& file)> damage;
  bool staleWal;  // a -wal file lay beside the damaged one
};

void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

class PreferencesRecoveryTest : public test::StorageTest,
                                public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PreferencesRecoveryTest, UnusableStoreIsMovedAsideWithOneLineAndReplaced) {
  const auto file = dir_ / std::string(PreferencesStore::kFileName);
  GetParam().damage(dir_.path(), file);
  const std::string damaged = ReadFile(file);
  // Some cases build a real store first; lines logged by that must not count towards the one
  // expected below.
  log_.Clear();

  auto store = PreferencesStore::Open(dir_.path());
  ASSERT_EQ(log_.lines().size(), 1u);
  const std::string& line = log_.lines()[0].text;
  EXPECT_NE(line.find("replaced it with a fresh store"), std::string::npos) << line;

  const auto aside = Matching(dir_.path(), std::string(PreferencesStore::kFileName) + ".corrupt-");
  ASSERT_FALSE(aside.empty());
  EXPECT_NE(line.find(aside[0].string()), std::string::npos) << "the line says where it went";
  EXPECT_TRUE(ReadFile(aside[0]) == damaged) << "the old file is kept as it was";
  if (GetParam().staleWal) {
    // SQLite drops a stale log when it closes the damaged file; it must never reach the fresh one.
    EXPECT_NE(ReadFile(dir_ / (std::string(PreferencesStore::kFileName) + "-wal")), "stale wal");
  }

  EXPECT_FALSE(store->HasKey("key1"));
  ASSERT_TRUE(store->SetInt("Coins", 3));
  store.reset();
  log_.Clear();
  auto reopened = PreferencesStore::Open(dir_.path());
  EXPECT_EQ(reopened->GetInt("Coins"), 3);
  EXPECT_TRUE(log_.lines().empty()) << "the fresh store is accepted as it is";
}

const DamageCase kDamageCases[] = {
    {"Garbage",
     [](const auto&, const auto& file) { WriteFile(file, std::string(3000, '\x5a') + "garbage"); },
     false},
    {"GarbageWithWal",
     [](const auto&, const auto& file) {
       WriteFile(file, "not a database at all, just text that is long enough to have a header....");
       WriteFile(file.string() + "-wal", "stale wal");
     },
     true},
    {"TruncatedDatabase",
     [](const auto& dir, const auto& file) {
       MakeStore(dir);
       // Cuts at half the length: the 100-byte SQLite header and early pages stay intact while
       // later pages are gone.
       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     },
     false},
    {"HeaderOnlyDatabase",
     [](const auto& dir, const auto& file) {
       MakeStore(dir);
       // 60 bytes end inside the 100-byte SQLite header.
       std::filesystem::resize_file(file, 60);
     },
     false},
    {"WrongColumns",
     [](const auto&, const auto& file) {
       // A valid database with the right table name but the wrong column type: INTEGER affinity
       // would turn the text "123" into a number, and the store has to keep it as text.
       Exec(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER)");
     },
     false},
    {"ForeignTablesOnly",
     [](const auto&, const auto& file) { Exec(file, "CREATE TABLE other(x)"); }, false},
    {"Directory", [](const auto&, const auto& file) { std::filesystem::create_directory(file); },
     false},
};

INSTANTIATE_TEST_SUITE_P(Damage, PreferencesRecoveryTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

using PreferencesFallbackTest = test::StorageTest;

TEST_F(PreferencesFallbackTest, NoUsableFolderGivesAWorkingMemoryStore) {
  // A regular file stands where a parent folder is needed, so the data folder cannot be created.
  WriteFile(dir_ / "file", "x");
  auto store = PreferencesStore::Open(dir_ / "file" / "data");
  EXPECT_TRUE(store->inMemory());
  EXPECT_TRUE(store->SetInt("Coins", 9));
  EXPECT_EQ(store->GetInt("Coins"), 9);
  EXPECT_EQ(log_.CountContaining("kept in memory for this run"), 1);
}

TEST_F(PreferencesFallbackTest, StoreLockedByAnotherProcessIsLeftAlone) {
  const auto file = dir_ / std::string(PreferencesStore::kFileName);
  // The temporary store is destroyed at the end of this statement, so its connection is closed
  // before the lock is taken.
  PreferencesStore::Open(dir_.path())->SetInt("Coins", 8);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE alone still lets other connections read; the locking mode shuts
  // them out too. A second connection in this process plays the other process.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);

  auto store = PreferencesStore::Open(dir_.path(), /*busyTimeoutMs=*/20);
  EXPECT_TRUE(store->inMemory());
  EXPECT_EQ(log_.CountContaining("is locked by another process"), 1);
  EXPECT_TRUE(
      Matching(dir_.path(), std::string(PreferencesStore::kFileName) + ".corrupt-").empty());

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  // In exclusive locking mode the file lock outlasts the COMMIT; closing the connection releases
  // it for the open below.
  sqlite3_close(other);
  EXPECT_EQ(PreferencesStore::Open(dir_.path())->GetInt("Coins"), 8);
}

}  // namespace
}  // namespace engine
