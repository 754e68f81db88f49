/*
 * Exercises the level document of the editor: templates, edits with undo and redo, the list of
 * problems, and opening and saving files. Most tests start from a template for mode 0, change it
 * through the document's own methods and compare whole LevelData values, so an unexpected change
 * in a field that takes part in the comparison shows up too. The file tests hold the editor's
 * checks against the loader's, which must word a refusal the same way. The fixture sets the level
 * directory, a setting outside the fixture itself, and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "editor/LevelDocument.h"
#include "editor/LevelTemplates.h"
#include "engine/storage/DataDirectory.h"
#include "scenes/level/LevelLoader.h"
#include "tests/scenes/level/BadLevels.h"
#include "tests/scenes/level/LevelTestSupport.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

class LevelDocumentTest : public ::testing::Test {
 protected:
  // The body runs after world has been built, and the destructor's body runs before world goes
  // away, so both calls happen while the world exists.
  LevelDocumentTest() { SetLevelDirectory(test::SourceLevels()); }
  // The setting is not a member and would otherwise carry over into the next test.
  ~LevelDocumentTest() override { SetLevelDirectory({}); }

  std::filesystem::path Mine(const char* name) const { return PlayerLevelDirectory() / name; }

  engine::test::TestWorld world;
};

TEST_F(LevelDocumentTest, EveryModesTemplateLoadsAndPlays) {
  for (int mode = 0; mode < 4; ++mode) {
    const LevelDocument document = LevelDocument::New(mode, Mine("new.json"));
    EXPECT_EQ(document.level().mode, mode);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(document.Problems().empty())
        << "mode " << mode << ": " << document.Problems().front().text;
    // A new document counts as modified because it has not been saved yet.
    EXPECT_TRUE(document.modified());
  }
}

// An edit with the name to print when it fails; apply returns whether the document took the
// change.
struct NamedEdit {
  const char* name;
  std::function<bool(LevelDocument&)> apply;
};

// Each edit of the table, then undo back through every earlier state and redo forward again.
TEST_F(LevelDocumentTest, UndoAndRedoReturnToEveryEarlierState) {
  SegmentSpec kicker;
  kicker.kind = SegmentKind::Kicker;
  kicker.length = 8.0f;
  kicker.climb = 2.0f;
  ItemSpec ring;
  ring.tag = "Ring";
  ring.at = 120.0f;
  ring.height = 2.0f;
  PropSpec tree;
  tree.position = {20.0f, 0.0f, 20.0f};
  // The edits run in this order on one document, so each index refers to the level the earlier
  // edits left. Each must change something, or the walk back could not tell its step from the one
  // before.
  const std::vector<NamedEdit> edits = {
      {"insert", [&](LevelDocument& d) { return d.InsertSegment(0, 1, kicker); }},
      {"move", [](LevelDocument& d) { return d.MoveSegment(0, 1, 3); }},
      {"set",
       [](LevelDocument& d) {
         // Edits of a single value take a copy, change it and hand the whole segment back, so the
         // document sees the old and new values and can record the step.
         SegmentSpec s = d.level().segments[0];
         s.length = 80.0f;
         return d.SetSegment(0, 0, s);
       }},
      {"remove", [](LevelDocument& d) { return d.RemoveSegment(0, 3); }},
      {"item", [&](LevelDocument& d) { return d.InsertItem(0, 0, ring); }},
      {"move item",
       [](LevelDocument& d) {
         ItemSpec i = d.level().items[0];
         i.offset = -3.0f;
         return d.SetItem(0, 0, i);
       }},
      {"remove item", [](LevelDocument& d) { return d.RemoveItem(0, 1); }},
      {"prop", [&](LevelDocument& d) { return d.InsertProp(0, tree); }},
      {"times", [](LevelDocument& d) { return d.SetTimesFromRun(21.337f); }},
      {"look",
       [](LevelDocument& d) { return d.Edit("Look", [](LevelData& l) { l.look = "night"; }); }},
  };
  LevelDocument document = LevelDocument::New(0, Mine("mine.json"));
  // states[i] is the level before edits[i] and states[i + 1] the level after it: ten edits give
  // eleven states.
  std::vector<LevelData> states{document.level()};
  for (const NamedEdit& edit : edits) {
    ASSERT_TRUE(edit.apply(document)) << edit.name;
    EXPECT_FALSE(document.level() == states.back()) << edit.name;
    states.push_back(document.level());
  }
  // The decrement in the condition makes the first pass use the state before the last edit: with
  // eleven states, i starts at 10 and the body sees 9 down to 0. The unsigned counter is compared
  // before it drops, so the body never sees a wrapped value.
  for (std::size_t i = states.size() - 1; i-- > 0;) {
    ASSERT_TRUE(document.Undo());
    EXPECT_TRUE(document.level() == states[i]) << "undo to before " << edits[i].name;
  }
  // One undo per edit has used up the history; a further one must report that nothing is left.
  EXPECT_FALSE(document.Undo());
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(document.Redo());
    EXPECT_TRUE(document.level() == states[i]) << "redo " << edits[i - 1].name;
  }
  EXPECT_FALSE(document.Redo());
  // The values written by SetTimesFromRun are read here, after the redos, so they also show that
  // redo restores them: a run of 21.337 is kept as 21.34, with a time limit of 33.
  EXPECT_FLOAT_EQ(document.level().authorTime, 21.34f);
  EXPECT_FLOAT_EQ(document.level().timeLimit, 33.0f);
}

TEST_F(LevelDocumentTest, AnEditOfNothingOrOfWhatIsNotThereLeavesNoStep) {
  LevelDocument document = LevelDocument::New(0, Mine("mine.json"));
  // The revision must stay the same through all the refused edits, since a change of it would
  // claim that the level is different.
  const std::uint64_t revision = document.revision();
  // The first three calls name a segment, a place or a chain that does not exist.
  EXPECT_FALSE(document.RemoveSegment(0, 99));
  EXPECT_FALSE(document.InsertSegment(0, 99, SegmentSpec{}));
  EXPECT_FALSE(document.InsertSegment(3, 0, SegmentSpec{}));
  // Moving a segment onto its own place and storing an equal segment are valid calls, but they
  // change nothing and so must not add a step.
  EXPECT_FALSE(document.MoveSegment(0, 1, 1));
  EXPECT_FALSE(document.SetSegment(0, 0, document.level().segments[0]));
  EXPECT_FALSE(document.RemoveProp(0));
  EXPECT_FALSE(document.CanUndo());
  EXPECT_EQ(document.revision(), revision);
}

TEST_F(LevelDocumentTest, ADraggedSliderIsOneStep) {
  LevelDocument document = LevelDocument::New(0, Mine("mine.json"));
  const LevelData before = document.level();
  // The three calls pass the same key, "turn 1", which is what joins them into one undo step. Each
  // still returns true and changes the level; one undo goes from 40 past 36 and 32 to the turn
  // before the drag.
  for (float turn : {32.0f, 36.0f, 40.0f}) {
    SegmentSpec curve = document.level().segments[1];
    curve.turn = turn;
    ASSERT_TRUE(document.SetSegment(0, 1, curve, "turn 1"));
  }
  EXPECT_EQ(document.UndoLabel(), "Change segment 1");
  ASSERT_TRUE(document.Undo());
  EXPECT_TRUE(document.level() == before);
  EXPECT_FALSE(document.CanUndo());
}

TEST_F(LevelDocumentTest, EveryProblemIsListedNamingItsSegmentOrItem) {
  LevelDocument document = LevelDocument::New(0, Mine("mine.json"));
  SegmentSpec tight = document.level().segments[1];
  tight.length = 5.0f;  // the track is now 125 m long: the finish line at 170 m lies beyond it
  // A turn of 90 degrees over 5 m has a radius of 5 / (pi / 2), about 3.2 m, well below the limit
  // of 8 m.
  tight.turn = 90.0f;
  ASSERT_TRUE(document.SetSegment(0, 1, tight));
  ItemSpec ring = document.level().items[0];
  ring.offset = 30.0f;
  ASSERT_TRUE(document.SetItem(0, 0, ring));
  // The order is part of the check: the segment's problem comes first, then the items by index.
  // After the text come the subject, its chain and its index in that chain.
  const std::vector<LevelProblem> expected = {
      {"segment 1 turns tighter than an 8 m radius", ProblemSubject::Segment, 0, 1},
      {"item 0 (Ring1) offset 30 is off the road", ProblemSubject::Item, 0, 0},
      {"item 2 (FinishLine) \"at\" 170 is beyond the track (0–125)", ProblemSubject::Item, 0, 2},
  };
  EXPECT_EQ(document.Problems(), expected);
  // The two edits passed no shared key, so they are two steps and need two undos.
  ASSERT_TRUE(document.Undo());
  ASSERT_TRUE(document.Undo());
  EXPECT_TRUE(document.Problems().empty());
}

// Every level the loader's own tests see refused: the editor either cannot open it, with the
// loader's very line, or opens it listing the loader's problem first. Every shipped level opens
// without a problem.
TEST_F(LevelDocumentTest, TheEditorsChecksAgreeWithTheLoaders) {
  // The damaged levels go into a directory inside the test's own data, so the real level files
  // stay untouched.
  const std::filesystem::path shipped = world.dataDirectory() / "shipped";
  std::filesystem::create_directories(shipped);
  SetLevelDirectory(shipped);
  int opened = 0;
  for (const test::BadLevel& bad : test::kBadLevels) {
    SCOPED_TRACE(bad.name);
    nlohmann::json level = test::MinimalLevel();
    // A merge patch replaces the keys it names and removes those set to null, so each case differs
    // from a valid level just by its own patch.
    level.merge_patch(nlohmann::json::parse(bad.patch));
    // The stream is a temporary, closed at the end of this statement; the loader below therefore
    // finds the complete file. Mode 0 and index 4 lead it to career_04.json.
    std::ofstream(shipped / "career_04.json") << level.dump();
    const std::string refused = LoadLevel(0, 4).error;
    ASSERT_NE(refused.find(bad.expected), std::string::npos) << refused;
    const LevelOpenResult open = LevelDocument::Open(shipped / "career_04.json");
    if (!open.document) {
      EXPECT_EQ(open.error, refused);
      continue;
    }
    ++opened;
    const std::vector<LevelProblem>& problems = open.document->Problems();
    ASSERT_FALSE(problems.empty());
    // The loader puts the file name in front of its message, while a problem in the editor carries
    // the bare text.
    EXPECT_EQ("career_04.json: " + problems.front().text, refused);
  }
  // Without this the loop could pass with every case refused at opening, and the problem lists
  // would never be compared.
  EXPECT_GT(opened, 0) << "no case reached the checks between values";

  SetLevelDirectory(test::SourceLevels());
  for (const auto& entry : std::filesystem::directory_iterator(test::SourceLevels())) {
    const LevelOpenResult open = LevelDocument::Open(entry.path());
    ASSERT_TRUE(open.document) << open.error;
    EXPECT_TRUE(open.document->Problems().empty())
        << entry.path().filename() << ": " << open.document->Problems().front().text;
  }
}

// The subject is read from how the text begins. Without a chain in front, segments and items
// belong to chain 0; a prop keeps chain 0 whatever chain its text mentions later. A chain is its
// own index, and the level as a whole has -1. "segments are fine" begins with a similar word but
// names no segment, so it falls to the level.
TEST(LevelProblems, TheOpeningWordsNameTheSubject) {
  const LevelProblem cases[] = {
      {"chain 2 segment 4 gap is longer than 60 m", ProblemSubject::Segment, 2, 4},
      {"chain 1 item 0 (Ring) stands in a gap", ProblemSubject::Item, 1, 0},
      {"chain 3 \"origin\" is off the ground or above 200 m", ProblemSubject::Chain, 3, 3},
      {"prop 12 stands on the road of chain 0 at 40 m", ProblemSubject::Prop, 0, 12},
      {"route step 1 is off the ground", ProblemSubject::Route, 0, 1},
      {"\"end\" is not after the vehicle start", ProblemSubject::Level, 0, -1},
      {"segments are fine", ProblemSubject::Level, 0, -1},
  };
  for (const LevelProblem& expected : cases) {
    EXPECT_EQ(ProblemFromText(expected.text), expected) << expected.text;
  }
}

TEST_F(LevelDocumentTest, AShippedLevelOpensAsACopyAndSavesThere) {
  const LevelOpenResult opened = LevelDocument::Open(LevelDirectory() / "career_03.json");
  ASSERT_TRUE(opened.document) << opened.error;
  // A copy, so that the edits below leave the opened result as it was.
  LevelDocument document = *opened.document;
  EXPECT_EQ(document.path(), Mine("career_03.json"));
  EXPECT_EQ(document.level().index, 3);
  EXPECT_FALSE(document.modified());
  ASSERT_TRUE(document.Edit("Title", [](LevelData& l) { l.title = "My third"; }));
  EXPECT_TRUE(document.modified());
  const LevelDocument::SaveResult saved = document.Save();
  ASSERT_TRUE(saved.saved) << saved.error;
  EXPECT_FALSE(document.modified());

  const LevelLoadResult played = LoadLevelFile(Mine("career_03.json"), kModeFromFile, 0);
  ASSERT_TRUE(played.level) << played.error;
  EXPECT_EQ(played.level->title, "My third");
  EXPECT_TRUE(played.level->segments == document.level().segments);
  // Opening the shipped file again never overwrites the first copy.
  EXPECT_EQ(LevelDocument::Open(LevelDirectory() / "career_03.json").document->path(),
            Mine("career_03-2.json"));
  // The second opening picked a new name but wrote nothing: the one file there is the saved copy.
  ASSERT_EQ(PlayerLevelFiles().size(), 1u);

  // A file already in the player's directory opens in place, with no numbered copy.
  const LevelOpenResult mine = LevelDocument::Open(Mine("career_03.json"));
  ASSERT_TRUE(mine.document) << mine.error;
  EXPECT_EQ(mine.document->path(), Mine("career_03.json"));
  EXPECT_TRUE(mine.document->level() == document.level());
}

TEST_F(LevelDocumentTest, ADamagedFileOpensWithOneLine) {
  // An output stream does not create missing directories, so this must come before the files are
  // written.
  std::filesystem::create_directories(PlayerLevelDirectory());
  std::ofstream(Mine("broken.json")) << "{ \"time\": 40, ";
  std::ofstream(Mine("typo.json")) << R"({"time": 40, "reward": 1, "segmnts": []})";
  // Three kinds of failure: JSON that breaks off, a misspelt key, and a file that does not exist.
  for (const char* name : {"broken.json", "typo.json", "absent.json"}) {
    const LevelOpenResult opened = LevelDocument::Open(Mine(name));
    EXPECT_FALSE(opened.document) << name;
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the file name.
    EXPECT_EQ(opened.error.rfind(std::string(name) + ": ", 0), 0u) << opened.error;
    EXPECT_EQ(opened.error.find('\n'), std::string::npos) << opened.error;
  }
}

}  // namespace
}  // namespace game
