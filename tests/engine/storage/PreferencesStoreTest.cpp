/*
 * Pins down the key-value contract of PreferencesStore: typed reads, defaults, deletion,
 * persistence and logging. The parameterized tests run the same steps on a file store and an
 * in-memory store, so both must behave alike. The file tests use QueryFile, a separate SQLite
 * connection, to check the stored form or to plant rows of types the store has no setter call for
 * here, and a file-size limit to make saves fail.
 */
#include "engine/storage/PreferencesStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

// Each case runs against the file store and the in-memory store.
class PreferencesStoreTest : public test::StorageTest, public ::testing::WithParamInterface<bool> {
 protected:
  std::unique_ptr<PreferencesStore> OpenStore() {
    return GetParam() ? PreferencesStore::Open(dir_.path()) : PreferencesStore::OpenInMemory();
  }
};

TEST_P(PreferencesStoreTest, AbsentKeysGiveTheDefault) {
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("Coins"), 0);
  EXPECT_EQ(store->GetInt("Coins", 42), 42);
  EXPECT_EQ(store->GetString("a"), "");
  EXPECT_EQ(store->GetString("a", "fallback"), "fallback");
  EXPECT_FALSE(store->HasKey("Coins"));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_P(PreferencesStoreTest, KeepsEachTypeAndGivesTheDefaultForTheOther) {
  auto store = OpenStore();
  const std::int32_t extremes[] = {0, -1, 1, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max()};
  for (const auto value : extremes) {
    ASSERT_TRUE(store->SetInt("Coins", value));
    // 7 is not among the values, so a read that fell back to the default would show.
    EXPECT_EQ(store->GetInt("Coins", 7), value);
  }
  ASSERT_TRUE(store->SetString("a", "rewarded ad is called"));
  EXPECT_EQ(store->GetString("a"), "rewarded ad is called");

  // An integer read of a string (and the reverse) gives the default, not a conversion.
  ASSERT_TRUE(store->SetString("num", "123"));
  EXPECT_EQ(store->GetInt("num", -5), -5);
  ASSERT_TRUE(store->SetInt("Coins", 12));
  EXPECT_EQ(store->GetString("Coins", "d"), "d");
  EXPECT_TRUE(store->HasKey("Coins"));
  EXPECT_TRUE(store->HasKey("num"));

  // A key changes type with the last write.
  ASSERT_TRUE(store->SetString("Coins", "many"));
  EXPECT_EQ(store->GetInt("Coins", -1), -1);
  EXPECT_EQ(store->GetString("Coins"), "many");

  // An empty string is a value, not an absence.
  ASSERT_TRUE(store->SetString("empty", ""));
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "d"), "");
}

TEST_P(PreferencesStoreTest, KeysAreDataNeverSql) {
  auto store = OpenStore();
  // The explicit length 10 keeps the NUL and the text behind it; without it the string would end
  // at "nul".
  const std::string keys[] = {"Rate US", "'); DROP TABLE prefs; --",     "\"quoted\"",
                              "ключ",    std::string("nul\0inside", 10), ""};
  // The keys get the numbers 1 to 6. Were two of them stored as one, the later number would show
  // up when the earlier key is read.
  int n = 0;
  for (const auto& key : keys) ASSERT_TRUE(store->SetInt(key, ++n)) << key;
  n = 0;
  for (const auto& key : keys) EXPECT_EQ(store->GetInt(key), ++n) << key;
  EXPECT_FALSE(store->HasKey("nul")) << "the key is not cut at its NUL";
  ASSERT_TRUE(store->SetString("text", std::string("a\0b", 3)));
  EXPECT_EQ(store->GetString("text"), std::string("a\0b", 3));
}

TEST_P(PreferencesStoreTest, DeletesOneKeyOrAll) {
  auto store = OpenStore();
  store->SetInt("Vehicle1", 1);
  store->SetInt("Vehicle2", 1);
  store->SetString("a", "x");
  EXPECT_TRUE(store->DeleteKey("Vehicle1"));
  // Deleting a key that is absent counts as success.
  EXPECT_TRUE(store->DeleteKey("never-there"));
  EXPECT_FALSE(store->HasKey("Vehicle1"));
  EXPECT_EQ(store->GetInt("Vehicle2"), 1);
  EXPECT_TRUE(store->DeleteAll());
  EXPECT_FALSE(store->HasKey("Vehicle2"));
  EXPECT_FALSE(store->HasKey("a"));
  store->SetInt("Vehicle2", 3);
  EXPECT_EQ(store->GetInt("Vehicle2"), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, PreferencesStoreTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

using PreferencesFileTest = test::StorageTest;

// Runs one query on the file behind the store's back.
std::string QueryFile(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string result;
  // Opened without SQLITE_OPEN_CREATE, so a wrong path gives an empty result and not a new
  // database.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int columns, char** values, char**) {
          auto& text = *static_cast<std::string*>(out);
          for (int i = 0; i < columns; ++i) {
            // Rows and columns are joined alike with '|': two rows of three columns become six
            // fields on one line.
            if (!text.empty()) text += '|';
            text += values[i] ? values[i] : "NULL";
          }
          return 0;
        },
        &result, nullptr);
  }
  // SQLite may hand back a handle even when opening fails, so it is closed either way; closing
  // null does nothing.
  sqlite3_close(db);
  return result;
}

TEST_F(PreferencesFileTest, StoresIntegersAndTextInTheDocumentedTable) {
  const auto file = dir_ / "data" / std::string(PreferencesStore::kFileName);
  {
    auto store = PreferencesStore::Open(dir_ / "data");  // creates the folder
    EXPECT_EQ(store->file(), file);
    store->SetInt("Coins", 250);
    store->SetString("a", "rewarded ad is called");
  }
  // Coins sorts before a because the default collation compares bytes and capitals come first.
  // typeof shows that the number is stored as an integer, not as text.
  EXPECT_EQ(QueryFile(file, "SELECT key, typeof(value), value FROM prefs ORDER BY key"),
            "Coins|integer|250|a|text|rewarded ad is called");
  // WAL mode is recorded in the file, so an outside connection reports it.
  EXPECT_EQ(QueryFile(file, "PRAGMA journal_mode"), "wal");
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PreferencesFileTest, PersistsAcrossReopenAndWritesAreSeenByOtherConnectionsAtOnce) {
  auto writer = PreferencesStore::Open(dir_.path());
  auto reader = PreferencesStore::Open(dir_.path());
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(writer->SetInt("Coins", i * 10));
    // Both connections stay open throughout, so this needs the write to be committed by the time
    // SetInt returns.
    EXPECT_EQ(reader->GetInt("Coins"), i * 10);
  }
  writer->SetString("a", "kept");
  writer.reset();
  reader.reset();
  auto reopened = PreferencesStore::Open(dir_.path());
  EXPECT_EQ(reopened->GetInt("Coins"), 190);
  EXPECT_EQ(reopened->GetString("a"), "kept");
  EXPECT_EQ(reopened->IntegrityCheck(), "ok");
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PreferencesFileTest, ValuesWiderThan32BitsReadAsTheDefault) {
  const auto file = dir_ / std::string(PreferencesStore::kFileName);
  PreferencesStore::Open(dir_.path());
  // 4294967296 is 2 to the 32nd, whose low 32 bits are 0; getting -1 shows that the value is
  // refused and not cut down.
  QueryFile(file, "INSERT INTO prefs VALUES('big', 4294967296), ('real', 1.5), ('blob', x'01')");
  auto store = PreferencesStore::Open(dir_.path());
  EXPECT_EQ(store->GetInt("big", -1), -1);
  EXPECT_EQ(store->GetInt("real", -1), -1);
  EXPECT_EQ(store->GetString("blob", "d"), "d");
  EXPECT_TRUE(store->HasKey("big"));
}

TEST_F(PreferencesFileTest, WriteErrorsAreLoggedOncePerStreakAndTheStoreRecovers) {
  auto store = PreferencesStore::Open(dir_.path());
  // Also makes sure the -wal file has content before its size is taken below.
  ASSERT_TRUE(store->SetInt("Coins", 5));
  const auto wal = dir_ / (std::string(PreferencesStore::kFileName) + "-wal");
  const std::string big(256 * 1024, 'x');
  // Both start as true, so the checks below fail unless the body ran and both saves reported
  // failure.
  bool first = true;
  bool second = true;
  // The limit leaves 1024 bytes beyond the current log, while each value needs 262,144, so neither
  // save can fit.
  test::WithFileSizeLimit(std::filesystem::file_size(wal) + 1024, [&] {
    first = store->SetString("big", big);
    second = store->SetString("big2", big);
  });
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  // The line names the first key that failed; the second failure belongs to the same streak and
  // adds none.
  EXPECT_EQ(log_.CountContaining("Preferences store could not save \"big\""), 1);
  EXPECT_EQ(log_.lines().size(), 1u);

  EXPECT_TRUE(store->SetInt("Coins", 6));
  EXPECT_EQ(store->GetInt("Coins"), 6);
  EXPECT_FALSE(store->HasKey("big"));
  EXPECT_EQ(store->IntegrityCheck(), "ok");
}

}  // namespace
}  // namespace engine
