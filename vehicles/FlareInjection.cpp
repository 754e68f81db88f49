#include "vehicles/FlareInjection.h"

#include "common/DeveloperMode.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screenshot.h"

namespace game {

void FlareInjection::Start() {
  path_ = engine::Application::persistentDataPath() / "screenshot.png";
}

void FlareInjection::Update() {
  if (!DeveloperMode() || !engine::Input::GetKeyDown(engine::KeyCode::F12)) return;
  // Taken once the frame is drawn, so the flares drawn after the scene are in it.
  engine::Screenshot::CaptureAtEndOfFrame(path_);
  engine::Debug::Log("Screenshot: " + path_.string());
}

}  // namespace game
