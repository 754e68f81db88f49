/*
 * Checks, through simulated key presses, that key bindings can be changed, saved, read back and
 * put into words. The fixture builds a settled vehicle, so a press travels from the input system
 * through the bindings to the throttle the driving input asks for. The loading tests first move a
 * binding off its default, so finding the defaults afterwards shows that loading put them back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/storage/DataDirectory.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/BindingsFile.h"
#include "vehicles/PlayerActions.h"

namespace game::test {
namespace {

using engine::KeyCode;
using engine::PadButton;

class PlayerBindingsTest : public VehicleTest {
 protected:
  void SetUp() override {
    Road(300.0f);
    Build();
    Settle();
  }

  engine::InputBindings& bindings() { return *PlayerBindings(); }

  /// Holds `key` for a frame and gives what the input then asks of the throttle.
  int ThrottleWith(KeyCode key) {
    // The request is read while the key is still down. The second frame, after the release, lets
    // the input see the key go up, so the next call starts with no key held.
    keys().KeyDown(key);
    world.Frames(1);
    const int race = input->race();
    keys().KeyUp(key);
    world.Frames(1);
    return race;
  }

  void WriteBindingsFile(const std::string& text) {
    std::ofstream(world.dataDirectory() / std::string(BindingsFile::kFileName)) << text;
  }
};

TEST_F(PlayerBindingsTest, ARemappedKeyDrivesAfterTheFileIsReadBackAndTheOldOneDoesNot) {
  ASSERT_EQ(ThrottleWith(KeyCode::UpArrow), 1);
  ASSERT_TRUE(bindings().SetKey(ActionIndex(PlayerAction::Accelerate), 0, KeyCode::I));
  ASSERT_TRUE(bindings().SetPadButton(ActionIndex(PlayerAction::Nitro), 0, PadButton::Y));
  ASSERT_TRUE(BindingsFile::Save());

  // As at the next start: defaults first, then the file.
  bindings().ResetToDefaults();
  BindingsFile::Load();
  EXPECT_EQ(ThrottleWith(KeyCode::I), 1);
  EXPECT_EQ(ThrottleWith(KeyCode::UpArrow), 0);
  EXPECT_EQ(ThrottleWith(KeyCode::W), 1) << "the second key was left alone";
  EXPECT_EQ(bindings().binding(ActionIndex(PlayerAction::Nitro)).pad[0], PadButton::Y);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // log.
  EXPECT_EQ(world.log().lines().size(), 0u) << world.log().lines().front().text;
}

TEST_F(PlayerBindingsTest, ADamagedFileGivesOneLineAndTheDefaults) {
  const struct {
    const char* what;
    const char* text;
    const char* problem;
  } cases[] = {
      {"cut short", "{\"version\": 1, \"actions\": {\"accel", "is not valid JSON"},
      {"an unknown key", R"({"actions": {"accelerate": {"keys": ["Hyper"]}}})",
       "\"Hyper\" is not a key that can be bound"},
  };
  for (const auto& c : cases) {
    // Each case starts from a remapped key; otherwise atDefaults() would hold even if loading did
    // nothing.
    ASSERT_TRUE(bindings().SetKey(ActionIndex(PlayerAction::Accelerate), 0, KeyCode::I));
    WriteBindingsFile(c.text);
    world.log().Clear();
    BindingsFile::Load();
    EXPECT_TRUE(bindings().atDefaults()) << c.what;
    ASSERT_EQ(world.log().lines().size(), 1u) << c.what;
    EXPECT_EQ(world.log().lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(world.log().lines()[0].text.find(c.problem), std::string::npos)
        << world.log().lines()[0].text;
    EXPECT_NE(world.log().lines()[0].text.find("using the default keys"), std::string::npos);
    EXPECT_EQ(ThrottleWith(KeyCode::UpArrow), 1) << c.what;
  }
}

TEST_F(PlayerBindingsTest, NoFileIsTheDefaultsSilently) {
  ASSERT_TRUE(bindings().SetKey(ActionIndex(PlayerAction::Accelerate), 0, KeyCode::I));
  BindingsFile::Load();
  EXPECT_TRUE(bindings().atDefaults());
  EXPECT_TRUE(world.log().lines().empty());
}

TEST_F(PlayerBindingsTest, TheKeyboardHintNamesTheBoundKeys) {
  EXPECT_EQ(KeyboardHintText(),
            "Arrows or WASD drive  Space handbrake  L Shift nitro  V view  Backspace respawn  Esc "
            "pause");
  const KeyCode ijkl[] = {KeyCode::I, KeyCode::K, KeyCode::J, KeyCode::L};
  // The second keys of the first four actions become I, K, J and L. The hint lists them as up,
  // left, down, right, which is why the text below reads IJKL.
  for (std::size_t i = 0; i < 4; ++i) ASSERT_TRUE(bindings().SetKey(i, 1, ijkl[i]));
  ASSERT_TRUE(bindings().SetKey(ActionIndex(PlayerAction::SteerRight), 0, KeyCode::Period));
  // With no first key the camera's "V view" entry leaves the hint altogether.
  ASSERT_TRUE(bindings().SetKey(ActionIndex(PlayerAction::Camera), 0, KeyCode::None));
  EXPECT_EQ(KeyboardHintText(),
            "Up/Left/Down/Period or IJKL drive  Space handbrake  L Shift nitro  Backspace respawn  "
            "Esc pause");
}

}  // namespace
}  // namespace game::test
