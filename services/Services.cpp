/*
 * Creates whichever persistent services do not exist yet, testing each one separately so that a
 * repeated call fills only the gaps.
 */
#include "services/Services.h"

#include "common/DatabaseManager.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "services/CheckInternetPing_Korvel.h"
#include "services/Data_Korvel.h"
#include "services/SoundManager.h"

namespace game {

void CreateCoreServices() {
  if (!SoundManager::instance) CreateSoundService();

  engine::ConstructionScope scope;
  if (!DatabaseManager::instance) {
    engine::GameObject::Create("DatabaseManager").AddComponent<DatabaseManager>();
  }
  // Data_Korvel has no static instance pointer, so the check has to search the objects. Its Start
  // makes the object persistent, which is why no DontDestroyOnLoad follows here.
  if (!engine::GameObject::FindObjectOfType<Data_Korvel>(true)) {
    engine::GameObject::Create("Data_Korvel").AddComponent<Data_Korvel>();
  }
  if (!CheckInternetPing_Korvel::_instance) {
    engine::GameObject& ping = engine::GameObject::Create("CheckInternetPing_Korvel");
    ping.AddComponent<CheckInternetPing_Korvel>();
    engine::GameObject::DontDestroyOnLoad(ping);
  }
}

}  // namespace game
