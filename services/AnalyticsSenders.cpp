// The analytics senders of Data_Korvel: every event name and parameter name of the analytics
// SDK channel is defined here and nowhere else.
#include "engine/sdk/Analytics.h"
#include "services/Data_Korvel.h"

namespace game {
namespace {

using Params = engine::AnalyticsParameters;

// Parameters are added in the order the event lists them; integers stay 32-bit values.
void Report(std::string_view eventName, const Params& params) {
  engine::Analytics::ReportEvent(eventName, params);
}

}  // namespace

void Data_Korvel::SendCompleteEvent(int currentLevel, int currentCoin, int currentPlayer,
                                    int currentMode) {
  Params params;
  params.Add("LevelNo", currentLevel);
  params.Add("Coins", currentCoin);
  params.Add("Vehicle Index", currentPlayer);
  params.Add("Current Mode", currentMode);
  Report("LevelComplete", params);
}

void Data_Korvel::SendFailEvent(int currentLevel, OptionalText levelFailReason, int currentMode) {
  Params params;
  params.Add("LevelNo", currentLevel);
  params.Add("Reason", levelFailReason);
  params.Add("Current Mode", currentMode);
  Report("LevelFail", params);
}

void Data_Korvel::SendCrossPromo(int crosspromono, OptionalText gamename) {
  Params params;
  params.Add("Promo Game No", crosspromono);
  params.Add("Game Name", gamename);
  Report("_CrossPromoNo", params);
}

void Data_Korvel::SendGameOpen(OptionalText play) {
  Params params;
  params.Add("Game Play", play);
  Report("_GameOpen", params);
}

void Data_Korvel::SendDoubleReward(int count, OptionalText name) {
  Params params;
  params.Add("Double Reward Count", count);
  params.Add("Double Reward Press", name);
  Report("_Double Reward", params);
}

// Shares the double reward's event name; the parameter names tell the two apart.
void Data_Korvel::SendRevive(int count, OptionalText name) {
  Params params;
  params.Add("Revive Count", count);
  params.Add("Revive Press", name);
  Report("_Double Reward", params);
}

void Data_Korvel::SendFreeModeVehicleAD(int count, OptionalText free) {
  Params params;
  params.Add("Free Mode Vehicle AD", count);
  params.Add("Free Mode Vehicle", free);
  Report("_Free Mode Vehicle", params);
}

void Data_Korvel::SendPaint(int count, OptionalText paint) {
  Params params;
  params.Add("Paint Video AD", count);
  params.Add("Paint Video Btn", paint);
  Report("_Paint", params);
}

void Data_Korvel::SendWheelBuy(OptionalText btnname) {
  Params params;
  params.Add("Wheel Buy", btnname);
  Report("_Wheel Buy", params);
}

void Data_Korvel::SendWheelVideoAD(OptionalText btnname) {
  Params params;
  params.Add("Wheel On Video AD", btnname);
  Report("_Wheel Video AD", params);
}

void Data_Korvel::SendPaintVideoAD(OptionalText btnname) {
  Params params;
  params.Add("Paint On Video AD", btnname);
  Report("_Paint Video AD", params);
}

void Data_Korvel::SendStickerVideoAD(OptionalText btnname) {
  Params params;
  params.Add("Sticker On Video AD", btnname);
  Report("_Sticker Video AD", params);
}

void Data_Korvel::SendStickerBuy(OptionalText btnname) {
  Params params;
  params.Add("Sticker Buy", btnname);
  Report("_Sticker Buy", params);
}

void Data_Korvel::SendCustomEvent(const std::string& eventName) {
  engine::Analytics::CustomEvent(eventName);
}

}  // namespace game
