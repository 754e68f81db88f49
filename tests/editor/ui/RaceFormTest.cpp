/*
 * Drives the race form the way a user would, through the callbacks of its fields and buttons, and
 * checks the race data in the document. The steps run in order and share both the document and the
 * form's selected opponent, so each relies on what the earlier ones left. The race is recorded
 * after each step; undo then has to return through those records and redo has to repeat them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/ui/EditorController.h"
#include "editor/ui/EditorScene.h"
#include "editor/ui/NumberField.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

class RaceFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEditorScene();
    engine::SceneManager::LoadScene("editor");
    world.Frames(2);
    editor = engine::GameObject::FindObjectOfType<EditorController>();
    ASSERT_NE(editor, nullptr);
    // Mode 3 gives a document whose race the form edits; the frames after it let the form appear
    // before fields are looked up by name.
    editor->New(3);
    world.Frames(2);
  }

  // Looks the field up anew on each call, so a step does not hold on to a field from before the
  // form changed.
  static NumberField& Field(const std::string& key) {
    engine::GameObject* object = engine::GameObject::Find("Field " + key);
    EXPECT_NE(object, nullptr) << key;
    return *object->GetComponent<NumberField>();
  }
  static void Press(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    // Runs the click handler directly, so neither the pointer nor the button's place on screen
    // matters.
    object->GetComponent<engine::Button>()->onClick.Invoke();
  }

  engine::test::TestWorld world;
  EditorController* editor = nullptr;
};

// Each edit of the race form changes the document as the form says, one undo step apiece, and
// undoing them all walks back through every earlier race; redoing walks forward again.
TEST_F(RaceFormTest, EveryEditUndoesAndRedoesThroughTheDocument) {
  // One edit: what it is called, how it is done through the form, and what must then be true of
  // the race.
  struct Step {
    const char* what;
    std::function<void()> edit;
    std::function<bool(const RaceData&)> holds;
  };
  const std::vector<Step> steps{
      {"finish typed", [] { Field("race finish").onChange(300.0f, false); },
       [](const RaceData& r) { return r.finish == 300.0f; }},
      {"player offset dragged (one step)",
       [] {
         // Both calls say that a drag is under way, so they must join into one step. Were they
         // two, the first undo of this edit would stop at 1 and miss the recorded state.
         Field("race player").onChange(1.0f, true);
         Field("race player").onChange(2.5f, true);
       },
       [](const RaceData& r) { return r.playerOffset == 2.5f; }},
      {"camera height", [] { Field("race camera height").onChange(3.0f, false); },
       [](const RaceData& r) { return r.cameraHeight == 3.0f; }},
      {"second opponent's line",
       [] {
         // The button moves the selection on to the next opponent, from the first to the second.
         Press("RaceOpponent");
         Field("opponent line").onChange(-2.0f, false);
       },
       [](const RaceData& r) { return r.opponents.at(1).line == -2.0f; }},
      {"opponent added after the second", [] { Press("RaceAddOpponent"); },
       [](const RaceData& r) {
         // The new opponent takes its offset from the selected one, 3 further across.
         return r.opponents.size() == 3 && r.opponents[2].offset == r.opponents[1].offset + 3.0f;
       }},
      {"the added one moved along", [] { Field("opponent at").onChange(30.0f, false); },
       [](const RaceData& r) { return r.opponents.size() == 3 && r.opponents[2].at == 30.0f; }},
      {"first opponent removed",
       [] {
         // Adding left the third opponent selected. Once the first is gone, the one moved to 30
         // slides from index 2 to index 1, which is where the check looks for it.
         Press("RaceOpponent");  // wraps round to the first
         Press("RaceRemoveOpponent");
       },
       [](const RaceData& r) { return r.opponents.size() == 2 && r.opponents[1].at == 30.0f; }},
  };
  LevelDocument& document = *editor->document();
  std::vector<RaceData> states{document.level().race};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.edit();
    world.Frames(1);
    EXPECT_TRUE(step.holds(document.level().race));
    // Each step must really change the race, or equal neighbours in the list would hide a missing
    // undo step.
    EXPECT_NE(document.level().race, states.back());
    states.push_back(document.level().race);
  }
  // Undo is called on the document itself, not through the form; the frame after it gives the form
  // time to follow, and that must not write anything back.
  for (std::size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_TRUE(document.Undo());
    world.Frames(1);
    EXPECT_EQ(document.level().race, states[i - 1]) << "undo to state " << i - 1;
  }
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(document.Redo());
    world.Frames(1);
    EXPECT_EQ(document.level().race, states[i]) << "redo to state " << i;
  }
  // The form shows the document after the redos.
  EXPECT_EQ(Field("race finish").value(), 300.0f);
}

}  // namespace
}  // namespace game
