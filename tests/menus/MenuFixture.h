#pragma once

#include <string>

#include "common/GlobalConstant.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "menus/MainMenu.h"
#include "services/Services.h"
#include "tests/services/ServicesFixture.h"

namespace game::test {

/// Services of the start scene, the menu's static flags at their process-start values, and a
/// helper for the plain scene objects the menu's panels are.
class MenuTest : public ServicesTest {
 protected:
  MenuTest() { CreateCoreServices(); }

  static engine::Handle<engine::GameObject> Object(const std::string& name, bool active) {
    auto& object = engine::GameObject::Create(name);
    object.SetActive(active);
    return engine::Handle<engine::GameObject>(object);
  }

  /// Reports a watched rewarded video for `code`, as the mediation manager does.
  static void Watched(int code) {
    GlobalConstant::watchvideo = code;
    Data_Korvel::RewardedAdWatched();
  }
};

}  // namespace game::test
