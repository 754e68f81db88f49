/*
 * Keeps the coin balance both in stored preferences and in one manager that outlives scene
 * changes. Changes go through a saturating sum and are written to both places, and the free
 * functions also work while no manager exists.
 */
#include "common/DatabaseManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {
namespace {

// Stored counters are 32-bit; a sum beyond them stops at the bound instead of wrapping.
int SaturatingAdd(int value, std::int64_t change) {
  // `change` is 64-bit, so the sum is formed without overflow before clamping: 2147483000 + 1000
  // gives 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(value + change,
                                                   std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void DatabaseManager::Awake() {
  // A second manager removes its own object and returns before touching the shared pointer.
  if (instance && instance != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  currentVehicle = engine::PlayerPrefs::GetInt(PrefKeys::Vehicle);
  coins = engine::PlayerPrefs::GetInt(PrefKeys::Coins);
}

void DatabaseManager::OnDestroy() {
  // A destroyed duplicate must not clear the pointer to the surviving manager.
  if (instance == this) instance = nullptr;
}

void DatabaseManager::SubtractCoins(int i) {
  // Widened before negating, because the lowest int has no positive counterpart in 32 bits.
  coins = SaturatingAdd(coins, -static_cast<std::int64_t>(i));
  engine::PlayerPrefs::SetInt(PrefKeys::Coins, coins);
}

int CoinBalance() {
  return DatabaseManager::instance ? DatabaseManager::instance->coins
                                   : engine::PlayerPrefs::GetInt(PrefKeys::Coins);
}

int GrantCoins(int amount) {
  // Starts from the stored balance, then copies the total into the manager so the two agree.
  const int total = SaturatingAdd(engine::PlayerPrefs::GetInt(PrefKeys::Coins), amount);
  engine::PlayerPrefs::SetInt(PrefKeys::Coins, total);
  if (DatabaseManager::instance) DatabaseManager::instance->coins = total;
  return total;
}

}  // namespace game
