#pragma once

#include "services/Data_Korvel.h"

namespace game {

/// The rewarded-ad codes stored in `GlobalConstant::watchvideo`: which reward the next completed
/// rewarded video grants. Each code names one granting operation of the screen that offers it.
namespace RewardedAdCode {

inline constexpr int kGarageCoins = 1;          ///< VehicleSelection: +1000 coins
inline constexpr int kGarageVehicle = 2;        ///< VehicleSelection: the offered vehicle
inline constexpr int kLevelCoins = 3;           ///< GameManager: +500 coins in a level
inline constexpr int kDoubleReward = 4;         ///< GameManager: the level reward once more
inline constexpr int kFreeModeNewCar = 5;       ///< GameManager: swap to the offered vehicle
inline constexpr int kStoreOffer = 6;           ///< IAPPanel: progress on a coin offer
inline constexpr int kRevive = 7;               ///< GameManager: revive at the save point
inline constexpr int kDailyRewardDouble = 8;    ///< MainMenu: the daily coins once more
inline constexpr int kLevelSelectionCoins = 9;  ///< LevelSelection: +500 coins
inline constexpr int kBodyPaint = 10;           ///< BodyPaintPanel: apply the paint
inline constexpr int kRims = 11;                ///< RimsPanel: unlock and apply the rim
inline constexpr int kVinyl = 12;               ///< VinylSelectionPanel: unlock and apply the vinyl

inline constexpr int kFirst = kGarageCoins;
inline constexpr int kLast = kVinyl;
static_assert(kFirst == kFirstRewardCode && kLast == kLastRewardCode,
              "the dispatch and the code table must agree on the valid range");

/// True for a code the dispatch grants.
constexpr bool IsValid(int code) {
  return code >= kFirst && code <= kLast;
}

}  // namespace RewardedAdCode
}  // namespace game
