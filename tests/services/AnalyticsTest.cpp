/*
 * Checks what each analytics sender hands to the SDK: exactly one event, with the right name and
 * with its parameters in the right order and of the right type. A table pairs a call to a sender
 * with the event expected from it, and one parameterized test runs over the rows. The test starts
 * a recorder, runs the row's call and compares the recorded event entry by entry.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdk/AnalyticsRecorder.h"
#include "services/Data_Korvel.h"
#include "tests/services/ServicesFixture.h"

namespace game::test {
namespace {

using engine::AnalyticsValue;

struct ExpectedParam {
  std::string name;
  AnalyticsValue value;  // its type is part of the expectation
};

// The call is wrapped in a function without arguments, so senders with different signatures fit
// into one table and run only inside the test body.
struct SenderCase {
  std::string label;
  std::function<void()> send;
  std::string eventName;
  std::vector<ExpectedParam> params;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of SenderCase.
// Failures then show the label instead of the raw bytes of the struct.
void PrintTo(const SenderCase& c, std::ostream* os) {
  *os << c.label;
}

// Puts the type into the text, so the number 4 ("int 4") and the string "4" do not compare equal.
// The table holds integers, strings and absent values; values of other types all read the same.
std::string Describe(const AnalyticsValue& value) {
  if (value.absent()) return "absent";
  if (value.isInt()) return "int " + std::to_string(value.asInt());
  if (value.isString()) return "string \"" + value.asString() + "\"";
  return "other type";
}

// Adds only the parameter interface, because ServicesTest already brings the GoogleTest base
// class; TestWithParam would bring in a second one.
class AnalyticsTest : public ServicesTest, public ::testing::WithParamInterface<SenderCase> {};

TEST_P(AnalyticsTest, SendsOneEventWithItsNameAndOrderedTypedParameters) {
  // Has to exist before the call, so that the event has somewhere to be recorded.
  engine::AnalyticsRecorder recorder;
  GetParam().send();
  // Stops here unless there is exactly one event: front() needs one, and a sender that reports
  // twice is wrong too.
  ASSERT_EQ(recorder.events().size(), 1u);
  const engine::AnalyticsEvent& event = recorder.events().front();
  EXPECT_EQ(event.name, GetParam().eventName);
  const auto& entries = event.params.entries();
  // Equal lengths are required before the loop, which indexes the expected list by the position of
  // the actual entry. Comparing by position makes the order count.
  ASSERT_EQ(entries.size(), GetParam().params.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].first, GetParam().params[i].name) << "parameter " << i;
    EXPECT_EQ(Describe(entries[i].second), Describe(GetParam().params[i].value))
        << entries[i].first;
  }
}

// Strings are compared exactly, spelling included. An absent reason still expects a Reason entry
// with an absent value, so leaving the parameter out fails on the count, while the custom events
// expect no parameters at all. Labels become test names, so they must be unique and use only
// letters, digits and underscores. The table has to stay above the instantiation, which reads it
// during static initialization.
const std::vector<SenderCase> kSenders = {
    {"Complete",
     [] { Data_Korvel::SendCompleteEvent(4, 12500, 7, 0); },
     "LevelComplete",
     {{"LevelNo", 4}, {"Coins", 12500}, {"Vehicle Index", 7}, {"Current Mode", 0}}},
    {"FailTimeOver",
     [] { Data_Korvel::SendFailEvent(19, "Time Over", 0); },
     "LevelFail",
     {{"LevelNo", 19}, {"Reason", "Time Over"}, {"Current Mode", 0}}},
    {"FailDown",
     [] { Data_Korvel::SendFailEvent(2, "Vehicle Down From Track", 3); },
     "LevelFail",
     {{"LevelNo", 2}, {"Reason", "Vehicle Down From Track"}, {"Current Mode", 3}}},
    {"FailAbsentReason",
     [] { Data_Korvel::SendFailEvent(1, std::nullopt, 2); },
     "LevelFail",
     {{"LevelNo", 1}, {"Reason", AnalyticsValue()}, {"Current Mode", 2}}},
    {"CrossPromo",
     [] { Data_Korvel::SendCrossPromo(2, "Sky Hauler"); },
     "_CrossPromoNo",
     {{"Promo Game No", 2}, {"Game Name", "Sky Hauler"}}},
    {"GameOpen",
     [] { Data_Korvel::SendGameOpen("Game Play"); },
     "_GameOpen",
     {{"Game Play", "Game Play"}}},
    {"DoubleReward",
     [] { Data_Korvel::SendDoubleReward(3, "Clik On Double Reward"); },
     "_Double Reward",
     {{"Double Reward Count", 3}, {"Double Reward Press", "Clik On Double Reward"}}},
    // Same event name as the double reward; the parameter names tell them apart.
    {"Revive",
     [] { Data_Korvel::SendRevive(1, "Revive Panel"); },
     "_Double Reward",
     {{"Revive Count", 1}, {"Revive Press", "Revive Panel"}}},
    {"FreeModeVehicle",
     [] { Data_Korvel::SendFreeModeVehicleAD(5, "Free Mode"); },
     "_Free Mode Vehicle",
     {{"Free Mode Vehicle AD", 5}, {"Free Mode Vehicle", "Free Mode"}}},
    {"Paint",
     [] { Data_Korvel::SendPaint(8, "BodyPaintPanel"); },
     "_Paint",
     {{"Paint Video AD", 8}, {"Paint Video Btn", "BodyPaintPanel"}}},
    {"WheelBuyNoCoins",
     [] { Data_Korvel::SendWheelBuy("Coins not avaliable to buy Rim"); },
     "_Wheel Buy",
     {{"Wheel Buy", "Coins not avaliable to buy Rim"}}},
    {"WheelBuy",
     [] { Data_Korvel::SendWheelBuy("Rim Buy On Coins"); },
     "_Wheel Buy",
     {{"Wheel Buy", "Rim Buy On Coins"}}},
    {"WheelVideo",
     [] { Data_Korvel::SendWheelVideoAD("Rim Video Btn"); },
     "_Wheel Video AD",
     {{"Wheel On Video AD", "Rim Video Btn"}}},
    {"PaintVideo",
     [] { Data_Korvel::SendPaintVideoAD("Paint Video Btn"); },
     "_Paint Video AD",
     {{"Paint On Video AD", "Paint Video Btn"}}},
    {"StickerVideo",
     [] { Data_Korvel::SendStickerVideoAD("Sticker Video Btn"); },
     "_Sticker Video AD",
     {{"Sticker On Video AD", "Sticker Video Btn"}}},
    {"StickerBuy",
     [] { Data_Korvel::SendStickerBuy("Sticker Buy On Coins"); },
     "_Sticker Buy",
     {{"Sticker Buy", "Sticker Buy On Coins"}}},
    {"StickerBuyNoCoins",
     [] { Data_Korvel::SendStickerBuy("Coins not avaliable to buy Sticker"); },
     "_Sticker Buy",
     {{"Sticker Buy", "Coins not avaliable to buy Sticker"}}},
    {"CustomMultiplayer",
     [] { Data_Korvel::SendCustomEvent("Muliplayer Mode"); },
     "Muliplayer Mode",
     {}},
    {"CustomVehicle",
     [] { Data_Korvel::SendCustomEvent("Rewarded Ad Vehicle Number" + std::to_string(17)); },
     "Rewarded Ad Vehicle Number17",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Senders, AnalyticsTest, ::testing::ValuesIn(kSenders),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace game::test
