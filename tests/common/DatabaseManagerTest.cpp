/*
 * Tests that the coin balance stops at the ends of the 32-bit range instead of wrapping round, and
 * that the value in PlayerPrefs and the one in the manager agree afterwards. One table of cases
 * runs twice, once as grants and once as subtractions of the negated amount. DatabaseManager has a
 * static instance pointer, which is cleared after each test because the world behind it goes away.
 */
#include "common/DatabaseManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

constexpr int kMax = std::numeric_limits<std::int32_t>::max();
constexpr int kMin = std::numeric_limits<std::int32_t>::min();

struct CoinCase {
  const char* name;
  int stored;
  int change;
  int expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// in place of raw bytes.
void PrintTo(const CoinCase& c, std::ostream* os) {
  *os << c.name;
}

class CoinsTest : public ::testing::TestWithParam<CoinCase> {
 protected:
  CoinsTest() {
    manager_ = &engine::GameObject::Create("DatabaseManager").AddComponent<DatabaseManager>();
  }
  ~CoinsTest() override { DatabaseManager::instance = nullptr; }

  engine::test::TestWorld w_;
  DatabaseManager* manager_ = nullptr;
};

TEST_P(CoinsTest, GrantsSaturateInsteadOfOverflowing) {
  // The grant starts from the stored balance. The manager's own field is not set here, yet it has
  // to show the result.
  engine::PlayerPrefs::SetInt(PrefKeys::Coins, GetParam().stored);
  EXPECT_EQ(GrantCoins(GetParam().change), GetParam().expected);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::Coins), GetParam().expected);
  EXPECT_EQ(manager_->coins, GetParam().expected);
}

TEST_P(CoinsTest, SpendingTheNegatedAmountMeetsTheSameBounds) {
  // Subtracting is adding the opposite (every change in the table has one).
  manager_->coins = GetParam().stored;
  manager_->SubtractCoins(-GetParam().change);
  EXPECT_EQ(manager_->coins, GetParam().expected);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::Coins), GetParam().expected);
}

// kMin is not used as a change, because its negation does not fit in an int; kMin + 1 negates to
// exactly kMax.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinsTest,
    ::testing::Values(CoinCase{"Plain", 100, 50, 150}, CoinCase{"ToTheTop", kMax - 5, 5, kMax},
                      CoinCase{"AtTheTop", kMax, 10000, kMax},
                      CoinCase{"PastTheTop", kMax - 5, 6, kMax},
                      CoinCase{"LargestGrantOnLargest", kMax, kMax, kMax},
                      CoinCase{"Spend", 150, -50, 100},
                      CoinCase{"PastTheBottom", kMin + 5, -6, kMin},
                      CoinCase{"LargestSpendOnSmallest", kMin, kMin + 1, kMin}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoinsSpendTest, SpendingMoreThanTheBalanceOfTheSmallestGoesNoLower) {
  engine::test::TestWorld w;
  auto& manager = engine::GameObject::Create("DatabaseManager").AddComponent<DatabaseManager>();
  manager.coins = kMin + 1;
  manager.SubtractCoins(kMax);
  EXPECT_EQ(manager.coins, kMin);
  manager.coins = 5;
  // Subtracting kMin cannot be done by adding its negation. The true result, 5 + 2147483648, lies
  // above the range and so ends at kMax.
  manager.SubtractCoins(kMin);
  EXPECT_EQ(manager.coins, kMax);
  DatabaseManager::instance = nullptr;
}

}  // namespace
}  // namespace game
