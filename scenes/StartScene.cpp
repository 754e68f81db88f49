/*
 * Creates the services, then shows a splash title while a timed switch waits to load the next
 * scene. The services are made by the builder and not by the registration, so they appear only
 * once scene 0 is built.
 */
#include "scenes/StartScene.h"

#include "ads/AdServices.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"
#include "menus/SceneSwitch_Korvel.h"
#include "services/Services.h"

namespace game {

void BuildStartScene() {
  // Core services come before the advertising ones, and both before the scope opens, so only the
  // canvas and the switch are built inside it.
  CreateCoreServices();
  CreateAdServices();

  engine::ConstructionScope scope;
  engine::GameObject& canvas = engine::UiFactory::CreateCanvas("SplashCanvas");
  engine::UiFactory::CreatePanel(canvas.transform(), "SplashBackground", engine::UiPalette::kPanel);
  engine::Text& title = engine::UiFactory::CreateText(canvas.transform(), "SplashTitle", "Skyramp",
                                                      engine::UiPalette::kNumberSize + 40);
  title.SetBold(true);
  engine::UiFactory::Place(*title.GetComponent<engine::RectTransform>(), {0.5f, 0.5f}, {0.0f, 0.0f},
                           {900.0f, 160.0f});

  auto& sceneSwitch =
      engine::GameObject::Create("SceneSwitch_Korvel").AddComponent<SceneSwitch_Korvel>();
  // Delay and destination are both set before the scope closes at the end of the function.
  sceneSwitch.time = kStartSceneSwitchSeconds;
  sceneSwitch.scene = 1;
}

void RegisterStartScene() {
  engine::SceneManager::Register({0, {"Start", "Splash"}, BuildStartScene});
}

}  // namespace game
