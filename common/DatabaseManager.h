#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"

namespace game {

/// The persistent coin cache: one instance on an object that survives scene loads.
class DatabaseManager : public engine::Component {
 public:
  static inline DatabaseManager* instance = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { instance = nullptr; });

  int coins = 0;
  /// The garage's current vehicle index, kept for the customization panels.
  int currentVehicle = 0;
  std::string moreGamesURL;

  void Awake() override;
  void OnDestroy() override;

  /// Subtracts `i` from the cached balance and stores the result under "Coins", saturating at the
  /// 32-bit bounds. Callers check the price first.
  void SubtractCoins(int i);
};

/// The player's coins: the cache's balance, or the store's when there is no cache.
int CoinBalance();

/// Adds coins the way every payout does: writes "Coins" and copies the total into the cache.
/// The total saturates at the 32-bit bounds. Returns the new balance.
int GrantCoins(int amount);

}  // namespace game
