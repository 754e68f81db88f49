#include "scenes/Scenes.h"

#include "editor/ui/EditorScene.h"
#include "engine/core/SceneManager.h"
#include "scenes/Gallery.h"
#include "scenes/GameplayScene.h"
#include "scenes/ItemShowcase.h"
#include "scenes/LanesScene.h"
#include "scenes/MenuScene.h"
#include "scenes/Playground.h"
#include "scenes/RaceScene.h"
#include "scenes/ServicesScene.h"
#include "scenes/SpeedwayScene.h"
#include "scenes/StartScene.h"
#include "scenes/VehicleShowcase.h"
#include "scenes/VehicleTrialScene.h"

namespace game {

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
