/*
 * Activates one entry of Cars at start, picked by the vehicle index in use; without a GameManager
 * nothing changes.
 */
#include "levelplay/Caractive.h"

#include "levelplay/GameManager.h"

namespace game {

void Caractive::Start() {
  const GameManager* gm = GameManager::instance;
  if (!gm) return;
  const int index =
      StoredIndexOrZero("CurrentVehicle", gm->currentVehicle, static_cast<int>(Cars.size()));
  if (const auto& car = Cars[static_cast<std::size_t>(index)]) car->SetActive(true);
}

}  // namespace game
