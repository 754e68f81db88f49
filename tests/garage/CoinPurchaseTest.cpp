/*
 * Runs one table of purchases through BuyWithCoins and checks the result, the number of unlock
 * calls and the balance left. The balance lives in the preferences store and, when a
 * DatabaseManager runs, in its coins field too; both must agree afterwards.
 */
#include "garage/CoinPurchase.h"

#include <gtest/gtest.h>

#include "common/DatabaseManager.h"
#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

struct PurchaseCase {
  const char* name;
  int balance;
  int price;
  bool owned;
  bool cache;  // a coin cache (DatabaseManager) is running
  Purchase expected;
  int balanceAfter;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes.
void PrintTo(const PurchaseCase& c, std::ostream* os) {
  *os << c.name;
}

class CoinPurchaseTest : public ::testing::TestWithParam<PurchaseCase> {
 protected:
  // The instance pointer is static and outlives the test's world, so it is cleared to keep the
  // next case, perhaps one without a cache, from seeing a dead object.
  ~CoinPurchaseTest() override { DatabaseManager::instance = nullptr; }
  engine::test::TestWorld w_;
};

TEST_P(CoinPurchaseTest, TakesThePriceOnceAndUnlocksOnlyWhatWasPaidFor) {
  const PurchaseCase& c = GetParam();
  // Stored before the cache is created: nothing here sets cache->coins, so the cache has to take
  // its balance from the store.
  engine::PlayerPrefs::SetInt(PrefKeys::Coins, c.balance);
  DatabaseManager* cache =
      c.cache ? &engine::GameObject::Create("DatabaseManager").AddComponent<DatabaseManager>()
              : nullptr;
  int unlocks = 0;
  EXPECT_EQ(BuyWithCoins(c.price, c.owned, [&unlocks] { ++unlocks; }), c.expected);
  EXPECT_EQ(unlocks, c.expected == Purchase::Bought ? 1 : 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::Coins), c.balanceAfter);
  if (cache) {
    EXPECT_EQ(cache->coins, c.balanceAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoinPurchaseTest,
    ::testing::Values(
        PurchaseCase{"Plenty", 1000, 600, false, true, Purchase::Bought, 400},
        PurchaseCase{"ExactlyThePrice", 600, 600, false, true, Purchase::Bought, 0},
        PurchaseCase{"OneShort", 599, 600, false, true, Purchase::TooFewCoins, 599},
        PurchaseCase{"OwnedCostsNothing", 1000, 600, true, true, Purchase::AlreadyOwned, 1000},
        PurchaseCase{"OwnedWithNoCoins", 0, 600, true, true, Purchase::AlreadyOwned, 0},
        PurchaseCase{"FreeWithNoCoins", 0, 0, false, true, Purchase::Bought, 0},
        // Without the cache the store alone is charged (the purchase is not free).
        PurchaseCase{"NoCache", 700, 600, false, false, Purchase::Bought, 100},
        PurchaseCase{"NoCacheOneShort", 599, 600, false, false, Purchase::TooFewCoins, 599}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
