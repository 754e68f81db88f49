/*
 * Checks three limits on reading stored data: the byte cap on a file, the refusal of a FIFO and a
 * device, and the nesting depth of JSON. The fixture gives each test a fresh temporary folder.
 * Refusals are read back from the captured log, while cap and depth failures come back as a
 * problem text.
 */
#include "engine/storage/DataFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/storage/DataDirectory.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using DataFileTest = test::StorageTest;
using test::WriteFile;

TEST_F(DataFileTest, ReadsARegularFileUpToItsCapAndNoFurther) {
  WriteFile(dir_ / "exact", std::string(100, 'a'));
  WriteFile(dir_ / "over", std::string(101, 'a'));
  WriteFile(dir_ / "empty", "");
  EXPECT_EQ(ReadDataFile(dir_ / "exact", 100).bytes, std::string(100, 'a'));
  EXPECT_EQ(ReadDataFile(dir_ / "empty", 100).bytes, "");
  // One byte over the cap yields no bytes at all, not the first 100, while a file of exactly 100
  // passes.
  const DataFileRead over = ReadDataFile(dir_ / "over", 100);
  EXPECT_FALSE(over.bytes);
  EXPECT_EQ(over.problem, "is larger than 100 bytes");
  const DataFileRead missing = ReadDataFile(dir_ / "absent", 100);
  EXPECT_TRUE(missing.missing);
  EXPECT_FALSE(missing.bytes);
}

// A FIFO without a writer would block a plain open for ever; a device would be read without end.
TEST_F(DataFileTest, RecordFilesThatAreNotRegularFilesAreRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo((dir_ / "vehicle3Data").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir_ / "vehicle4Data");
  const DataDirectory data(dir_.path());
  EXPECT_FALSE(data.ReadAllBytes("vehicle3Data"));
  EXPECT_FALSE(data.ReadAllBytes("vehicle4Data"));
  // One line per refusal, in the order of the reads; the indexes below rely on it.
  ASSERT_EQ(log_.lines().size(), 2u);
  EXPECT_NE(log_.lines()[0].text.find("vehicle3Data: it is not a regular file (a FIFO)"),
            std::string::npos)
      << log_.lines()[0].text;
  EXPECT_NE(log_.lines()[1].text.find("vehicle4Data: it is not a regular file (a device)"),
            std::string::npos)
      << log_.lines()[1].text;
}

TEST_F(DataFileTest, NestingIsBoundedAtTheGivenDepth) {
  // nested(3) is [[[]]], so the argument equals the deepest level.
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(ParseJson(nested(8), 8).problem.empty());
  EXPECT_EQ(ParseJson(nested(9), 8).problem, "nests deeper than 8 levels");
  // Objects and arrays count alike: two objects around one array make 3 levels.
  EXPECT_EQ(ParseJson(R"({"a": {"b": [1]}})", 3).value["a"]["b"][0], 1);
  EXPECT_EQ(ParseJson(R"({"a": {"b": [1]}})", 2).problem, "nests deeper than 2 levels");
}

}  // namespace
}  // namespace engine
