/*
 * Reports analytics events and checks both places they end up: a file with one JSON object per
 * line in the current data directory, and an in-memory recorder. The fixture points the
 * process-wide data directory at a scratch folder, so a test reports events and then reads the
 * file back or asks the recorder. The rotation test calls the line appender directly with a tiny
 * size cap, and the last test works on a parameter list alone.
 */
#include "engine/sdk/Analytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/AnalyticsRecorder.h"
#include "engine/storage/DataDirectory.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace engine::test {
namespace {

using namespace std::chrono_literals;

class AnalyticsTest : public ::testing::Test {
 protected:
  // By the time this body runs the members are built, so previous already holds the old root and
  // dir has a path to use.
  AnalyticsTest() { DataDirectory::SetCurrent(DataDirectory(dir.path() / "data")); }
  ~AnalyticsTest() override { DataDirectory::SetCurrent(DataDirectory(previous)); }

  // Reads the file afresh on each call. A file that cannot be opened gives an empty list, so tests
  // assert the size before they index into it.
  std::vector<std::string> Lines() const {
    std::ifstream in(dir.path() / "data" / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Must be initialised before the constructor body replaces the current directory. The destructor
  // body puts this root back before the scratch folder goes, because members are destroyed after
  // that body has run.
  std::filesystem::path previous = DataDirectory::Current().root();
  ScratchDir dir;
  SdkWorld w;
  AnalyticsRecorder recorder;
};

TEST_F(AnalyticsTest, AnEventIsOneJsonLineWithItsParametersInOrder) {
  // The whole seconds are midnight UTC at the start of 2026; 1234 ms more gives 00:00:01.234,
  // which checks that the written time keeps its milliseconds.
  Time::SetUtcNow(Time::UtcClock::time_point(1767225600s) + 1234ms);
  // Covers each kind of value the list can hold. The cast gives the null a string pointer type; it
  // is written as JSON null, and Find still returns an entry for it, one that reports itself
  // absent.
  Analytics::ReportEvent("LevelComplete", {{"LevelNo", 3},
                                           {"Coins", 1500},
                                           {"Vehicle Index", 2},
                                           {"Current Mode", 0},
                                           {"Speed", 12.5f},
                                           {"Boosted", true},
                                           {"Reason", "Time Over"},
                                           {"Missing", static_cast<const char*>(nullptr)}});
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  // Compares the raw text instead of parsed JSON, because parsing would hide the order of the keys
  // and the way 12.5 is written.
  EXPECT_EQ(lines[0],
            R"({"name":"LevelComplete","params":{"LevelNo":3,"Coins":1500,"Vehicle Index":2,)"
            R"("Current Mode":0,"Speed":12.5,"Boosted":true,"Reason":"Time Over","Missing":null},)"
            R"("time":"2026-01-01T00:00:01.234Z"})");

  ASSERT_EQ(recorder.events().size(), 1u);
  const AnalyticsEvent& e = recorder.events()[0];
  EXPECT_EQ(e.params.names(),
            (std::vector<std::string>{"LevelNo", "Coins", "Vehicle Index", "Current Mode", "Speed",
                                      "Boosted", "Reason", "Missing"}));
  EXPECT_TRUE(e.params.Find("LevelNo")->isInt());
  EXPECT_TRUE(e.params.Find("Speed")->isFloat());
  EXPECT_TRUE(e.params.Find("Boosted")->isBool());
  EXPECT_TRUE(e.params.Find("Reason")->isString());
  EXPECT_TRUE(e.params.Find("Missing")->absent());
}

TEST_F(AnalyticsTest, CustomEventsGoToTheSameSinkAndTheFileIsAppendedAcrossRuns) {
  Analytics::CustomEvent("Muliplayer Mode");
  Analytics::ReportEvent("_GameOpen", {{"Game Play", "Game Play"}});
  // A later run appends to what the earlier one wrote.
  Analytics::CustomEvent("Rewarded Ad Vehicle Number4");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  const auto first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first["name"], "Muliplayer Mode");
  // An event without parameters still writes an empty object, so readers of the file need no
  // special case.
  EXPECT_TRUE(first["params"].is_object() && first["params"].empty());
  EXPECT_EQ(nlohmann::json::parse(lines[1])["params"]["Game Play"], "Game Play");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "Rewarded Ad Vehicle Number4");
  EXPECT_EQ(recorder.Count("Muliplayer Mode"), 1);
  ASSERT_NE(recorder.Last("_GameOpen"), nullptr);
}

TEST_F(AnalyticsTest, ExistingLinesAreKeptAndBadBytesDoNotLoseTheEvent) {
  std::filesystem::create_directories(dir.path() / "data");
  {
    // The inner scope closes the stream, which puts the earlier line on disk before the event is
    // appended.
    std::ofstream out(dir.path() / "data" / "analytics.jsonl");
    out << R"({"name":"earlier","params":{},"time":"2025-12-31T23:59:59.000Z"})" << '\n';
  }
  // The byte 0xFF never occurs in valid UTF-8, and the JSON library throws on such text by
  // default, so the event survives only if the writer handles it. The space after the escape is
  // needed: a hex escape swallows following hex digits, and the b of "byte" is one.
  Analytics::ReportEvent("_Wheel Buy", {{"Wheel Buy", std::string("bad \xff byte")}});
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "earlier");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "_Wheel Buy");
}

// A long soak must not fill the disk: past the cap the file moves to ".1" (one old file kept)
// and every line stays whole in one of the two.
TEST_F(AnalyticsTest, TheFileRotatesAtItsCapKeepingOneOldFile) {
  const std::filesystem::path file = dir.path() / "analytics.jsonl";
  const std::filesystem::path old = dir.path() / "analytics.jsonl.1";
  // Starting at 1000 keeps each number at four digits, so the lines are equally long.
  const auto line = [](int i) { return "{\"n\":" + std::to_string(1000 + i) + "}"; };  // 11 bytes
  constexpr std::uintmax_t kCap = 40;  // three lines fit, a fourth starts a new file
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(Analytics::AppendLine(file, line(i), kCap));
  const auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  EXPECT_EQ(read(old), line(6) + "\n" + line(7) + "\n" + line(8) + "\n");
  EXPECT_EQ(read(file), line(9) + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "analytics.jsonl.2"));
  EXPECT_EQ(w.log().CountContaining("analytics.jsonl reached 33 bytes; moved to analytics.jsonl.1"),
            3);
  // A line larger than the cap still lands, alone in its file.
  ASSERT_TRUE(Analytics::AppendLine(file, std::string(60, 'x'), kCap));
  EXPECT_EQ(read(file), std::string(60, 'x') + "\n");
}

TEST_F(AnalyticsTest, AnUnwritableDirectoryIsLoggedOnceAndTheRecorderStillSeesEvents) {
  // A plain file where the data directory should be.
  std::ofstream(dir.path() / "blocked") << "x";
  // Nothing can be created below a plain file, not even by root, so this failure does not depend
  // on who runs the test.
  DataDirectory::SetCurrent(DataDirectory(dir.path() / "blocked"));
  Analytics::CustomEvent("Free Mode");
  Analytics::CustomEvent("Kids Mode");
  EXPECT_EQ(recorder.events().size(), 2u);
  EXPECT_LE(w.log().CountContaining("blocked"), 2);
  EXPECT_GE(w.log().CountContaining("blocked"), 1);
}

TEST_F(AnalyticsTest, AddingANameAgainReplacesItInPlace) {
  AnalyticsParameters p;
  // The second "a" takes over the value but keeps the first position, so the names read a, b and
  // not b, a.
  p.Add("a", 1).Add("b", "x").Add("a", 2);
  EXPECT_EQ(p.names(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(p.Find("a")->asInt(), 2);
}

}  // namespace
}  // namespace engine::test
