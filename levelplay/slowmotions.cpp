#include "levelplay/slowmotions.h"

#include "levelplay/GameManager.h"
#include "levelplay/SceneHelpers.h"

namespace game {

slowmotions::slowmotions() {
  BindMethod("wait", &slowmotions::wait);
}

void slowmotions::Start() {
  slowmotion = false;
}

void slowmotions::OnTriggerEnter(engine::Collider& other) {
  GameManager* gm = GameManager::instance;
  if (!gm || !HasTag(other, "Slow")) return;
  // The stunt camera may be gone (destroyed after an earlier zone): then there is nothing to show.
  if (engine::GameObject* cam = gm->camerroate.get()) {
    AimStuntCamera(*cam, gameObject());
    cam->SetActive(true);
  }
  slowmotion = true;
  Invoke("wait", kShowTime);
}

void slowmotions::wait() {
  slowmotion = false;
  if (GameManager* gm = GameManager::instance; gm && gm->camerroate) {
    engine::Object::Destroy(gm->camerroate.get());
  }
  SetEnabled(false);
}

}  // namespace game
