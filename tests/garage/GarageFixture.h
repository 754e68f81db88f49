#pragma once

#include <string>

#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/VehicleInfo.h"
#include "garage/VehicleRecord.h"
#include "services/Services.h"
#include "tests/services/ServicesFixture.h"
#include "vehicles/VehiclePrefabs.h"

namespace game::test {

/// The start scene's services and a garage model built as the menu builds it.
class GarageTest : public ServicesTest {
 protected:
  GarageTest() { CreateCoreServices(); }

  /// Garage vehicle `index` as the menu shows it, its record read back as it wakes.
  VehicleInfo& Model(int index) {
    engine::GameObject& slot = engine::GameObject::Create("Slot");
    engine::ConstructionScope scope;
    engine::GameObject& model = BuildVehicleModel(index, slot.transform());
    return AttachVehicleInfo(index, model);
  }

  static void SetCoins(int coins) {
    engine::PlayerPrefs::SetInt(PrefKeys::Coins, coins);
    DatabaseManager::instance->coins = coins;
  }
  static int Coins() { return engine::PlayerPrefs::GetInt(PrefKeys::Coins); }

  /// Reports a watched rewarded video for `code`, as the mediation manager does.
  static void Watched(int code) {
    GlobalConstant::watchvideo = code;
    Data_Korvel::RewardedAdWatched();
  }

  /// The rims mounted under one wheel anchor.
  static int RimsOn(const engine::GameObject& anchor) {
    int count = 0;
    for (auto* child : anchor.transform().children()) {
      count += child->gameObject().name() == "Rim" ? 1 : 0;
    }
    return count;
  }
};

}  // namespace game::test
