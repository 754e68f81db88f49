/*
 * Types text into a number field and checks what comes out when it is committed. Each case builds
 * its own world and canvas, shows 35, then begins typing, types and commits, in that order. Text
 * that gives a number must reach onChange exactly once; other text must leave the callback silent
 * and 35 in place.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/ui/NumberField.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

struct Typed {
  const char* name;
  std::string keys;
  bool whole;
  std::optional<float> taken;  // what onChange receives; nothing when the text is not a number
};

class NumberFieldTyping : public ::testing::TestWithParam<Typed> {};

// A typed value is held to what the file allows, whole where it must be, and text that is not
// a number changes nothing.
TEST_P(NumberFieldTyping, TakesWhatTheFileAllows) {
  engine::test::TestWorld w;
  engine::GameObject& canvas = engine::UiFactory::CreateCanvas();
  // The slider runs from 2 to 100 but the file allows 2 to 400. Typing is held to the wider range,
  // so 380 is taken although the slider cannot reach it.
  const NumberSpec spec{"length", "Length", 2.0f, 100.0f, 2.0f, 400.0f, GetParam().whole};
  NumberField& field = NumberField::Create(canvas.transform(), spec, {0.0f, 0.0f}, 300.0f);
  field.Show(35.0f);
  std::vector<float> changes;
  field.onChange = [&](float value, bool dragging) {
    // A committed text is a finished change, not one step of a drag.
    EXPECT_FALSE(dragging);
    changes.push_back(value);
  };
  field.BeginTyping();
  field.Type(GetParam().keys);
  EXPECT_EQ(field.CommitTyping(), GetParam().taken.has_value());
  EXPECT_FALSE(field.editing());
  if (GetParam().taken) {
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes.front(), *GetParam().taken);
    EXPECT_FLOAT_EQ(field.value(), *GetParam().taken);
  } else {
    EXPECT_TRUE(changes.empty());
    EXPECT_FLOAT_EQ(field.value(), 35.0f);
  }
}

// "5-2" gives 52 because the sign is dropped when it is not in front. "1.2.5" ends at 2, since a
// number beginning with 1.2 lies below the file's lowest value.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberFieldTyping,
    ::testing::Values(Typed{"Plain", "52", false, 52.0f}, Typed{"Decimal", "12.5", false, 12.5f},
                      Typed{"PastTheSliderWithinTheFile", "380", false, 380.0f},
                      Typed{"AboveTheFileIsHeldToItsTop", "9000", false, 400.0f},
                      Typed{"BelowTheFileIsHeldToItsFoot", "-7", false, 2.0f},
                      Typed{"WholeRounds", "7.6", true, 8.0f},
                      Typed{"ASignOnlyInFront", "5-2", false, 52.0f},
                      Typed{"OneDecimalPoint", "1.2.5", false, 2.0f},
                      Typed{"NothingTyped", "", false, std::nullopt},
                      Typed{"JustASign", "-", false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
