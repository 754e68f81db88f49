#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"

namespace game {

/// Rewarded-ad codes the dispatch accepts (`GlobalConstant::watchvideo`).
inline constexpr int kFirstRewardCode = 1;
inline constexpr int kLastRewardCode = 12;

/// The reward dispatch and every analytics sender of the game. All operations are static; the
/// component only keeps its object alive across scene loads.
class Data_Korvel : public engine::Component {
 public:
  /// A string parameter; std::nullopt is passed on to the SDK as an absent value.
  using OptionalText = std::optional<std::string>;

  void Start() override;

  // ---- Reward dispatch ----

  /// Plugs a screen's granting operation in for `code` (1–12). The grant runs only while `owner`
  /// is alive, active and enabled; a destroyed owner's registration is dropped. Several owners
  /// may register one code: the first registered live one wins. Returns an id for
  /// UnregisterReward, or 0 when the code is out of range or the grant empty.
  static int RegisterReward(int code, engine::Component& owner, std::function<void()> grant);
  /// False when no registration has this id.
  static bool UnregisterReward(int id);
  /// Live registrations for `code` (tests and diagnostics).
  static int RegisteredRewardCount(int code);

  /// Called when an advertising network reports an earned reward: reads the code, clears it to
  /// 0 (so a repeated callback or a video requested without a code grants nothing) and calls the
  /// owning screen's grant once. Codes outside 1–12 and absent owners grant nothing.
  static void RewardedAdWatched();

  // ---- Analytics senders ----

  static void SendCompleteEvent(int currentLevel, int currentCoin, int currentPlayer,
                                int currentMode);
  static void SendFailEvent(int currentLevel, OptionalText levelFailReason, int currentMode);
  static void SendCrossPromo(int crosspromono, OptionalText gamename);
  static void SendGameOpen(OptionalText play);
  static void SendDoubleReward(int count, OptionalText name);
  static void SendRevive(int count, OptionalText name);
  static void SendFreeModeVehicleAD(int count, OptionalText free);
  static void SendPaint(int count, OptionalText paint);
  static void SendWheelBuy(OptionalText btnname);
  static void SendWheelVideoAD(OptionalText btnname);
  static void SendPaintVideoAD(OptionalText btnname);
  static void SendStickerVideoAD(OptionalText btnname);
  static void SendStickerBuy(OptionalText btnname);

  /// The engine's simple custom-event call (event name only), for the screens that use it.
  static void SendCustomEvent(const std::string& eventName);

  /// Drops every reward registration; tests only.
  static void ResetForTests();
  static inline const bool staticsReset_ = engine::StaticResets::Add(&Data_Korvel::ResetForTests);
};

}  // namespace game
