/*
 * Hands every scene to the world through that scene's own register function, the four numbered
 * scenes first in the order of their numbers, then the named ones.
 */
#include "scenes/Scenes.h"

#include "editor/ui/EditorScene.h"
#include "engine/core/SceneManager.h"
#include "scenes/GameplayScene.h"
#include "scenes/MenuScene.h"
#include "scenes/RaceScene.h"
#include "scenes/StartScene.h"
#include "scenes/test/Gallery.h"
#include "scenes/test/ItemShowcase.h"
#include "scenes/test/LanesScene.h"
#include "scenes/test/Playground.h"
#include "scenes/test/ServicesScene.h"
#include "scenes/test/SpeedwayScene.h"
#include "scenes/test/VehicleShowcase.h"
#include "scenes/test/VehicleTrialScene.h"

namespace game {

// A new scene needs its header included above and its register call in this list; nothing here
// collects scenes by itself.
void RegisterScenes() {
  // The start scene with the persistent services, and the menu.
  RegisterStartScene();
  RegisterMenuScene();
  RegisterGameplayScene();
  RegisterRaceScene();
  // Test scenes reached by name only.
  RegisterGalleryScene();
  RegisterPlaygroundScene();
  RegisterItemShowcaseScene();
  RegisterLanesScene();
  RegisterServicesScene();
  RegisterVehicleShowcaseScenes();
  RegisterVehicleTrialScene();
  RegisterSpeedwayScene();
  RegisterEditorScene();
}

}  // namespace game
