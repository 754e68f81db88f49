/*
 * Each LateUpdate compares the panel's state with `showing_` and, on a change, switches the lens
 * and swaps the global render settings between `look` and the saved `hidden_`. While showing, it
 * then places the camera by the car.
 */
#include "cameras/SplashCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace game {

using engine::RenderSettings;

ViewLook ViewLook::Current() {
  ViewLook look;
  look.skybox = RenderSettings::skybox();
  look.fog = RenderSettings::fog();
  look.fogColor = RenderSettings::fogColor();
  look.fogStart = RenderSettings::fogStartDistance();
  look.fogEnd = RenderSettings::fogEndDistance();
  look.ambientSky = RenderSettings::ambientSkyColor();
  look.ambientGround = RenderSettings::ambientGroundColor();
  return look;
}

void ViewLook::Apply() const {
  RenderSettings::SetSkybox(skybox);
  RenderSettings::SetFog(fog);
  RenderSettings::SetFogColor(fogColor);
  RenderSettings::SetFogDistances(fogStart, fogEnd);
  RenderSettings::SetAmbientSkyColor(ambientSky);
  RenderSettings::SetAmbientGroundColor(ambientGround);
}

void SplashCamera::Show(bool show) {
  // Acting only on a change protects `hidden_`: a repeated show would save the splash look over
  // the scene's.
  if (show == showing_) return;
  showing_ = show;
  if (auto* lens = GetComponent<engine::Camera>()) lens->SetEnabled(show);
  if (show) {
    hidden_ = ViewLook::Current();
    look.Apply();
  } else {
    hidden_.Apply();
  }
}

void SplashCamera::LateUpdate() {
  const engine::GameObject* shown = panel.get();
  // Comes before the car check, so the scene's look returns even if the car is gone.
  Show(shown && shown->activeInHierarchy());
  const engine::GameObject* car = target.get();
  if (!car || !showing_) return;
  const engine::Vector3 at = car->transform().position();
  // Both offsets are in world axes, so the view does not swing when the car turns.
  transform().SetPosition(at + offset);
  transform().LookAt(at + lookAhead);
}

}  // namespace game
