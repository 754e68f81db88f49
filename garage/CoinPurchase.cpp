#include "garage/CoinPurchase.h"

#include "common/DatabaseManager.h"

namespace game {

Purchase BuyWithCoins(int price, bool owned, const std::function<void()>& unlock) {
  if (owned) return Purchase::AlreadyOwned;
  if (CoinBalance() < price) return Purchase::TooFewCoins;
  // A negative grant: the store and the cache drop together, as every payout raises both.
  GrantCoins(-price);
  unlock();
  return Purchase::Bought;
}

}  // namespace game
