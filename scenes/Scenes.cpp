#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/Gallery.h"
#include "scenes/GameplayScene.h"
#include "scenes/ItemShowcase.h"
#include "scenes/LanesScene.h"
#include "scenes/MenuScene.h"
#include "scenes/Playground.h"
#include "scenes/ServicesScene.h"
#include "scenes/StartScene.h"
#include "scenes/VehicleShowcase.h"

namespace game {

void RegisterScenes() {
  // The start scene with the persistent services, and the menu.
  RegisterStartScene();
  RegisterMenuScene();
  RegisterGameplayScene();
  // Test scenes reached by name only.
  RegisterGalleryScene();
  RegisterPlaygroundScene();
  RegisterItemShowcaseScene();
  RegisterLanesScene();
  RegisterServicesScene();
  RegisterVehicleShowcaseScenes();
}

}  // namespace game
