/*
 * Sets the AI driver's first waypoint at start from the current level's table entry.
 */
#include "race/waypointno.h"

#include "engine/core/Debug.h"
#include "engine/kits/VehicleAIDriver.h"
#include "levelplay/GameManager.h"

namespace game {

void waypointno::Start() {
  auto* driver = GetComponent<engine::VehicleAIDriver>();
  const GameManager* gm = GameManager::instance;
  if (!driver || !gm) return;
  const int level = gm->currentLevel;
  // With 10 entries, levels 0 to 9 pass; −1 or 10 leaves the driver's waypoint unchanged.
  if (level < 0 || level >= static_cast<int>(leveldata.size())) {
    engine::Debug::LogWarning("waypointno: no first waypoint for level " + std::to_string(level));
    return;
  }
  driver->SetCurrentWaypoint(leveldata[static_cast<std::size_t>(level)].pointno);
}

}  // namespace game
