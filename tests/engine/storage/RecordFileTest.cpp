/*
 * Covers saving and loading whole records as files in a DataDirectory. A record goes from
 * RecordWriter through SaveRecordFile to disk and comes back from LoadRecordFile as an optional
 * reader. A missing, damaged or rejected name gives no reader, and the log tells these apart.
 */
#include "engine/storage/RecordFile.h"

#include <gtest/gtest.h>

#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using RecordFileTest = test::StorageTest;

TEST_F(RecordFileTest, SavesAndLoadsThroughTheDataDirectory) {
  const DataDirectory data(dir_.path());
  RecordWriter w;
  w.WriteInt32(3);
  w.WriteString("red");
  ASSERT_TRUE(SaveRecordFile(data, "vehicle3Data", w.Finish()));

  auto reader = LoadRecordFile(data, "vehicle3Data");
  ASSERT_TRUE(reader.has_value());
  std::int32_t rims = 0;
  std::string paint;
  EXPECT_TRUE(reader->ReadInt32(rims) && reader->ReadString(paint));
  EXPECT_EQ(rims, 3);
  EXPECT_EQ(paint, "red");
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(RecordFileTest, MissingFileIsSilentAndDamagedFileIsLogged) {
  const DataDirectory data(dir_.path());
  EXPECT_FALSE(LoadRecordFile(data, "vehicle7Data").has_value());
  EXPECT_TRUE(log_.lines().empty());

  RecordWriter w;
  w.WriteInt32(3);
  auto bytes = w.Finish();
  // Changes the last payload byte after Finish computed the checksum, so the header is intact but
  // no longer matches the payload.
  bytes.back() ^= 1;
  ASSERT_TRUE(data.WriteAllBytes("vehicle7Data", bytes));
  EXPECT_FALSE(LoadRecordFile(data, "vehicle7Data").has_value());
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].text.find("vehicle7Data"), std::string::npos);
  EXPECT_NE(log_.lines()[0].text.find("checksum"), std::string::npos);
}

TEST_F(RecordFileTest, NamesFromDataCannotEscapeTheFolder) {
  // The root is one level below the temporary folder, so a name that got out would land beside it,
  // where the test looks and TempDir still cleans up.
  const DataDirectory data(dir_ / "data");
  RecordWriter w;
  EXPECT_FALSE(SaveRecordFile(data, "../vehicle3Data", w.Finish()));
  EXPECT_FALSE(LoadRecordFile(data, "../vehicle3Data").has_value());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "vehicle3Data"));
  EXPECT_EQ(log_.CountContaining("Rejected data file name"), 2);
}

}  // namespace
}  // namespace engine
