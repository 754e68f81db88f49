#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/ui/EditorController.h"
#include "editor/ui/EditorScene.h"
#include "editor/ui/TrackPreview.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using Kind = EditorSelection::Kind;

class EditorControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEditorScene();
    engine::SceneManager::LoadScene("editor");
    world.Frames(2);
    editor = engine::GameObject::FindObjectOfType<EditorController>();
    ASSERT_NE(editor, nullptr);
    editor->New(0);
    world.Frames(1);
  }

  // The preview has a road for every segment of the document, and the selection names
  // something that exists.
  void ExpectInStep(const std::string& step) {
    SCOPED_TRACE(step);
    world.Frames(1);
    const auto& segments = *editor->document()->Segments(0);
    const int count = static_cast<int>(segments.size());
    EXPECT_NE(editor->preview->SegmentObject({0, count - 1}), nullptr);
    EXPECT_EQ(editor->preview->SegmentObject({0, count}), nullptr);
    const EditorSelection& s = editor->selection();
    const int items = static_cast<int>(editor->document()->Items(0)->size());
    EXPECT_LT(s.index, s.kind == Kind::Segment ? count : s.kind == Kind::Item ? items : 1);
  }

  engine::test::TestWorld world;
  EditorController* editor = nullptr;
};

// Whatever the order of edits, undos and redos, the view follows the document and the selection
// never points past the end of its list.
TEST_F(EditorControllerTest, TheViewAndTheSelectionFollowEveryEditUndoAndRedo) {
  const std::size_t start = editor->document()->Segments(0)->size();
  editor->Select({Kind::Segment, 0, 0});
  editor->AddSegment();
  EXPECT_EQ(editor->selection(), (EditorSelection{Kind::Segment, 0, 1}));
  ExpectInStep("added after the first");
  editor->Select({Kind::Segment, 0, static_cast<int>(start)});
  editor->AddSegment();
  ExpectInStep("added at the end");
  editor->RemoveSelected();
  ExpectInStep("removed the last");
  editor->Select({Kind::Segment, 0, static_cast<int>(start)});
  editor->Undo();  // the last segment goes back, the selection stays on it
  editor->Undo();  // and away again: the selection must not point past the end
  editor->Undo();
  ExpectInStep("undone to the start");
  EXPECT_EQ(editor->document()->Segments(0)->size(), start);
  editor->Redo();
  editor->Redo();
  ExpectInStep("redone twice");
  EXPECT_EQ(editor->document()->Segments(0)->size(), start + 2);

  editor->AddItem("Ring");
  ASSERT_EQ(editor->selection().kind, Kind::Item);
  ExpectInStep("an item placed");
  editor->MoveSelected(1);  // items are not reordered
  editor->Undo();
  ExpectInStep("the item undone");
  EXPECT_EQ(editor->selection().kind, Kind::None);
}

TEST_F(EditorControllerTest, AnItemIsPlacedOnTheRoadOfTheSelectedSegment) {
  editor->Select({Kind::Segment, 0, 1});
  world.Frames(1);
  const auto frames = editor->preview->SegmentFrames({0, 1});
  ASSERT_FALSE(frames.empty());
  editor->AddItem("Ring1");
  const ItemSpec* item = editor->SelectedItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->tag, "Ring1");
  EXPECT_GE(item->at, frames.front().distance);
  EXPECT_LE(item->at, frames.back().distance);
  EXPECT_TRUE(editor->document()->Problems().empty())
      << editor->document()->Problems().front().text;
}

// On a 4:3 and a 5:4 window every toolbar button stays on screen, clear of the others.
TEST_F(EditorControllerTest, TheToolbarButtonsStayApartOnSquarerWindows) {
  const char* const names[] = {"OpenButton",  "SaveButton",      "UndoButton",     "RedoButton",
                               "LineButton",  "CatchersButton",  "RespawnsButton", "FrameButton",
                               "DriveButton", "AutopilotButton", "TimesButton",    "MenuButton"};
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    engine::Screen::SetResolution(width, height);
    world.Frames(1);
    float lastRight = 0.0f;
    for (const char* name : names) {
      const auto* button = engine::GameObject::Find(name);
      ASSERT_NE(button, nullptr) << name;
      const engine::Rect r = button->GetComponent<engine::RectTransform>()->worldRect();
      EXPECT_GE(r.xMin(), lastRight) << name << " at " << width << "x" << height;
      EXPECT_LE(r.xMax(), static_cast<float>(width)) << name << " at " << width << "x" << height;
      lastRight = r.xMax();
    }
  }
  engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

}  // namespace
}  // namespace game
