// The analytics senders of Data_Korvel: every event name and parameter name of the analytics
// SDK channel is defined here and nowhere else.
#include "engine/sdk/Analytics.h"
#include "services/Data_Korvel.h"

namespace game {

using Params = engine::AnalyticsParameters;

// Event and parameter names go out exactly as spelled, mixed styles included; a changed space or
// underscore reaches the SDK as a different name.
void Data_Korvel::SendCompleteEvent(int currentLevel, int currentCoin, int currentPlayer,
                                    int currentMode) {
  engine::Analytics::ReportEvent("LevelComplete", Params{{"LevelNo", currentLevel},
                                                         {"Coins", currentCoin},
                                                         {"Vehicle Index", currentPlayer},
                                                         {"Current Mode", currentMode}});
}

// Uses the same level and mode keys as the completion event, so the two can be set side by side.
// The reason is handed on as it comes, with no substitute text for an absent one.
void Data_Korvel::SendFailEvent(int currentLevel, OptionalText levelFailReason, int currentMode) {
  engine::Analytics::ReportEvent("LevelFail", Params{{"LevelNo", currentLevel},
                                                     {"Reason", levelFailReason},
                                                     {"Current Mode", currentMode}});
}

// The number's key differs from the event's name, although both speak of a promo number.
void Data_Korvel::SendCrossPromo(int crosspromono, OptionalText gamename) {
  engine::Analytics::ReportEvent("_CrossPromoNo",
                                 Params{{"Promo Game No", crosspromono}, {"Game Name", gamename}});
}

void Data_Korvel::SendGameOpen(OptionalText play) {
  engine::Analytics::ReportEvent("_GameOpen", Params{{"Game Play", play}});
}

void Data_Korvel::SendDoubleReward(int count, OptionalText name) {
  engine::Analytics::ReportEvent(
      "_Double Reward", Params{{"Double Reward Count", count}, {"Double Reward Press", name}});
}

// Shares the double reward's event name; the parameter names tell the two apart.
void Data_Korvel::SendRevive(int count, OptionalText name) {
  engine::Analytics::ReportEvent("_Double Reward",
                                 Params{{"Revive Count", count}, {"Revive Press", name}});
}

// The two keys differ just by the ending "AD": the count goes under the longer one, the text under
// the shorter.
void Data_Korvel::SendFreeModeVehicleAD(int count, OptionalText free) {
  engine::Analytics::ReportEvent(
      "_Free Mode Vehicle", Params{{"Free Mode Vehicle AD", count}, {"Free Mode Vehicle", free}});
}

// A separate event from the one SendPaintVideoAD reports: this one carries a count as well as the
// button.
void Data_Korvel::SendPaint(int count, OptionalText paint) {
  engine::Analytics::ReportEvent("_Paint",
                                 Params{{"Paint Video AD", count}, {"Paint Video Btn", paint}});
}

void Data_Korvel::SendWheelBuy(OptionalText btnname) {
  engine::Analytics::ReportEvent("_Wheel Buy", Params{{"Wheel Buy", btnname}});
}

// The key has an "On" that the event name lacks; the paint and sticker video events follow the
// same pattern.
void Data_Korvel::SendWheelVideoAD(OptionalText btnname) {
  engine::Analytics::ReportEvent("_Wheel Video AD", Params{{"Wheel On Video AD", btnname}});
}

void Data_Korvel::SendPaintVideoAD(OptionalText btnname) {
  engine::Analytics::ReportEvent("_Paint Video AD", Params{{"Paint On Video AD", btnname}});
}

void Data_Korvel::SendStickerVideoAD(OptionalText btnname) {
  engine::Analytics::ReportEvent("_Sticker Video AD", Params{{"Sticker On Video AD", btnname}});
}

void Data_Korvel::SendStickerBuy(OptionalText btnname) {
  engine::Analytics::ReportEvent("_Sticker Buy", Params{{"Sticker Buy", btnname}});
}

// The one sender whose event name comes from the caller. It goes through CustomEvent and carries
// no parameters.
void Data_Korvel::SendCustomEvent(const std::string& eventName) {
  engine::Analytics::CustomEvent(eventName);
}

}  // namespace game
