#include "common/DatabaseManager.h"

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

void DatabaseManager::Awake() {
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
  if (instance == this) instance = nullptr;
}

void DatabaseManager::SubtractCoins(int i) {
  coins -= i;
  engine::PlayerPrefs::SetInt(PrefKeys::Coins, coins);
}

int GrantCoins(int amount) {
  const int total = engine::PlayerPrefs::GetInt(PrefKeys::Coins) + amount;
  engine::PlayerPrefs::SetInt(PrefKeys::Coins, total);
  if (DatabaseManager::instance) DatabaseManager::instance->coins = total;
  return total;
}

}  // namespace game
