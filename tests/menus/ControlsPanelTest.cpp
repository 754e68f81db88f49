/*
 * Drives the key binding panel inside the real menu scene: buttons are pressed by object name,
 * while keys and pad buttons are fed to the input system. A change is then looked for in the live
 * bindings, in the labels on screen and in the saved file. Order matters throughout: a slot is
 * picked, a frame passes, and only then does a key count as the answer. The tests cover how a pick
 * ends, keys shared by two actions, the reset to defaults, and use by keyboard alone.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "menus/ControlsPanel.h"
#include "scenes/MenuScene.h"
#include "tests/menus/MenuFixture.h"
#include "vehicles/BindingsFile.h"
#include "vehicles/PlayerActions.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::PadButton;

// The controls panel of the menu scene, opened from the settings as a player does.
class ControlsPanelTest : public MenuTest {
 protected:
  // The preference and the scene registration have to precede the load. The panel is looked up
  // last, after both presses have opened it and a frame has passed.
  ControlsPanelTest() {
    engine::PlayerPrefs::SetInt(PrefKeys::PrivacyPolicy, 1);
    RegisterMenuScene();
    engine::SceneManager::LoadScene(1);
    w.Frames(2);
    Press("SettingsButton");
    Press("ControlsOpen");
    w.Frames(1);
    panel_ = Named("ControlsPanel").GetComponent<ControlsPanel>();
  }

  // Slot names are made of the action and the column, such as Bind_nitro_key2; columns count from
  // 1, while the arrays in a binding count from 0.
  static GameObject& Named(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  static void Press(const std::string& name) {
    Named(name).GetComponent<engine::Button>()->onClick.Invoke();
  }
  /// Picks a slot as a click does, a frame before the key comes.
  void PickSlot(const std::string& name) {
    Press(name);
    w.Frames(1);
  }
  // Searches inactive children too. A missing label gives a visible placeholder and not an empty
  // string, so it cannot pass where a test expects an empty conflict text.
  static std::string TextOf(const std::string& name) {
    const auto* text = Named(name).GetComponentInChildren<engine::Text>(true);
    return text ? text->text() : "(no text)";
  }
  engine::InputSystem& input() { return w.world().Get<engine::InputSystem>(); }
  // Press and release fall in separate frames, so the panel and the menu navigation get a frame in
  // which the key is down. A tap therefore costs two frames.
  void TapKey(KeyCode key) {
    input().KeyDown(key);
    w.Frames(1);
    input().KeyUp(key);
    w.Frames(1);
  }
  // Reads the file afresh on each call. A file that cannot be opened gives an empty string, so a
  // test that something is absent needs a second one that something is present.
  std::string SavedFile() const {
    std::ifstream file(dataDir() / std::string(BindingsFile::kFileName));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  const engine::Binding& Bound(PlayerAction action) {
    return PlayerBindings()->binding(ActionIndex(action));
  }
  ControlsPanel& panel() { return *panel_; }

  ControlsPanel* panel_ = nullptr;
};

TEST_F(ControlsPanelTest, APickedSlotTakesTheNextKeyShowsItAndSavesIt) {
  EXPECT_EQ(TextOf("Bind_accelerate_key1"), "Up");
  EXPECT_EQ(TextOf("Bind_handbrake_pad2"), "RB");
  PickSlot("Bind_accelerate_key1");
  EXPECT_EQ(TextOf("Bind_accelerate_key1"), "...");
  EXPECT_EQ(TextOf("ControlsStatus"), "Press a key for Accelerate   (Esc: keep it)");
  TapKey(KeyCode::I);
  EXPECT_EQ(Bound(PlayerAction::Accelerate).keys[0], KeyCode::I);
  EXPECT_EQ(TextOf("Bind_accelerate_key1"), "I");
  EXPECT_EQ(TextOf("ControlsStatus"), "I is now Accelerate");
  EXPECT_NE(SavedFile().find("\"I\""), std::string::npos) << SavedFile();
  // No slot is waiting any more, so this key must not replace the one just bound.
  TapKey(KeyCode::J);
  EXPECT_EQ(Bound(PlayerAction::Accelerate).keys[0], KeyCode::I) << "one key per pick";

  // A pad slot waits for a pad button: keys pass it by.
  PickSlot("Bind_respawn_pad2");
  TapKey(KeyCode::K);
  EXPECT_TRUE(panel().picking());
  input().PadButtonDown(PadButton::LeftShoulder);
  w.Frames(1);
  // Index 1 is the column named pad2. The press alone is enough to bind it; no release is sent.
  EXPECT_EQ(Bound(PlayerAction::Respawn).pad[1], PadButton::LeftShoulder);
  EXPECT_EQ(TextOf("Bind_respawn_pad2"), "LB");
  EXPECT_FALSE(panel().picking());
}

TEST_F(ControlsPanelTest, AKeyOnTwoActionsIsShownOnBothRowsUntilMovedAway) {
  EXPECT_EQ(TextOf("Conflict_nitro"), "");
  PickSlot("Bind_nitro_key2");
  // Space already belongs to the handbrake. The panel accepts the duplicate and marks both rows,
  // and moving the handbrake to H clears both marks, although only one of the two rows was edited.
  TapKey(KeyCode::Space);
  EXPECT_EQ(TextOf("Conflict_nitro"), "also Handbrake");
  EXPECT_EQ(TextOf("Conflict_handbrake"), "also Nitro");
  EXPECT_EQ(TextOf("ControlsStatus"), "Space is now Nitro, and also Handbrake");
  PickSlot("Bind_handbrake_key1");
  TapKey(KeyCode::H);
  EXPECT_EQ(TextOf("Conflict_nitro"), "");
  EXPECT_EQ(TextOf("Conflict_handbrake"), "");
}

TEST_F(ControlsPanelTest, EscapeOrWaitingTooLongKeepsTheSlotAndClearEmptiesIt) {
  PickSlot("Bind_camera_key1");
  TapKey(KeyCode::Escape);
  EXPECT_FALSE(panel().picking());
  EXPECT_EQ(Bound(PlayerAction::Camera).keys[0], KeyCode::V);
  EXPECT_EQ(TextOf("Bind_camera_key1"), "V");
  EXPECT_TRUE(panel().gameObject().activeSelf()) << "Escape only gave up the pick";

  PickSlot("Bind_camera_key1");
  // The limit is read from the panel, so the wait stays just past it if waitSeconds changes.
  w.Seconds(panel().waitSeconds + 0.1f);
  EXPECT_FALSE(panel().picking());
  EXPECT_EQ(TextOf("ControlsStatus"), "Left as it was");

  PickSlot("Bind_camera_key1");
  EXPECT_TRUE(panel().whilePicking->activeSelf());
  // Clear works on the slot that is waiting: it stores None, shows a dash and ends the pick, so no
  // key is needed afterwards.
  Press("ControlsClear");
  EXPECT_EQ(Bound(PlayerAction::Camera).keys[0], KeyCode::None);
  EXPECT_EQ(TextOf("Bind_camera_key1"), "-");
  EXPECT_FALSE(panel().whilePicking->activeSelf());
}

TEST_F(ControlsPanelTest, TheFixedPauseRowTakesNoPickAndResetBringsTheDefaultsBack) {
  EXPECT_FALSE(Named("Bind_pause_key1").GetComponent<engine::Button>()->interactable());
  // Goes straight to the panel, past the disabled button, to show that Pick itself refuses the
  // pause row.
  panel().Pick(ActionIndex(PlayerAction::Pause), 1);
  EXPECT_FALSE(panel().picking());

  PickSlot("Bind_steer_left_key2");
  TapKey(KeyCode::Q);
  // Without a real change first, the reset would have nothing to undo and the checks after it
  // would pass for no reason.
  ASSERT_FALSE(PlayerBindings()->atDefaults());
  Press("ControlsReset");
  EXPECT_TRUE(PlayerBindings()->atDefaults());
  EXPECT_EQ(TextOf("Bind_steer_left_key2"), "A");
  EXPECT_EQ(SavedFile().find("\"Q\""), std::string::npos) << "the reset is saved";
  // The absent Q alone would also hold for an empty file; finding the default A proves that the
  // file was written.
  EXPECT_NE(SavedFile().find("\"A\""), std::string::npos) << SavedFile();
  Press("ControlsBack");
  EXPECT_FALSE(panel().gameObject().activeSelf());
  EXPECT_TRUE(Named("SettingsPanel").activeSelf()) << "the settings stay below";
}

// Worked with the keyboard alone: Return on a slot picks it, and the menus' own keys are then
// the key to bind, not moves; once nothing waits, Escape is the panel's Back.
TEST_F(ControlsPanelTest, TheMenuKeysPickASlotAndAreThenBoundNotFollowed) {
  w.Frames(2);
  const engine::FocusNavigator* navigator = engine::FocusNavigator::current();
  ASSERT_NE(navigator, nullptr);
  // Return acts on the focused button, so the test is only meaningful if focus begins on this
  // slot.
  ASSERT_EQ(navigator->focused(), Named("Bind_accelerate_key1").GetComponent<engine::Button>());
  TapKey(KeyCode::Return);
  // The Return that made the pick must not also be taken as the key, so the slot is still waiting
  // after the whole tap.
  ASSERT_TRUE(panel().picking());
  TapKey(KeyCode::RightArrow);
  EXPECT_FALSE(panel().picking());
  EXPECT_EQ(Bound(PlayerAction::Accelerate).keys[0], KeyCode::RightArrow);
  EXPECT_EQ(TextOf("Conflict_steer_right"), "also Accelerate");
  // Gives a late focus move one more frame to show itself before the focus is checked.
  w.Frames(1);
  EXPECT_EQ(navigator->focused(), Named("Bind_accelerate_key1").GetComponent<engine::Button>())
      << "the arrow was the key, not a move";
  TapKey(KeyCode::Return);
  // The first Escape ends only the pick and leaves the panel open; the second, with nothing
  // waiting, closes it.
  TapKey(KeyCode::Escape);
  EXPECT_EQ(Bound(PlayerAction::Accelerate).keys[0], KeyCode::RightArrow) << "Escape kept it";
  EXPECT_TRUE(panel().gameObject().activeSelf());
  TapKey(KeyCode::Escape);
  EXPECT_FALSE(panel().gameObject().activeSelf());
  EXPECT_TRUE(Named("SettingsPanel").activeSelf());
}

}  // namespace
}  // namespace game::test
