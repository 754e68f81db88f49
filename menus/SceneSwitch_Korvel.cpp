/*
 * Start schedules Switch by name after `time` seconds; the constructor's binding is what ties that
 * name to the method.
 */
#include "menus/SceneSwitch_Korvel.h"

#include "engine/core/SceneManager.h"

namespace game {

SceneSwitch_Korvel::SceneSwitch_Korvel() {
  BindMethod("Switch", &SceneSwitch_Korvel::Switch);
}

void SceneSwitch_Korvel::Start() {
  Invoke("Switch", static_cast<float>(time));
}

void SceneSwitch_Korvel::Switch() {
  engine::SceneManager::LoadScene(1);
}

}  // namespace game
