/*
 * Turns a broken joint into a delayed fail: the first break latches GameoverOnce on the shared
 * GameManager, so later breaks of other parts return early, and win and race mode are checked only
 * when the delay ends.
 */
#include "levelplay/DetachableObject.h"

#include "engine/core/GameObject.h"
#include "levelplay/GameManager.h"

namespace game {

namespace {
constexpr float kFailDelay = 2.0f;
}  // namespace

DetachableObject::DetachableObject() {
  BindMethod("wait", &DetachableObject::wait);
}

void DetachableObject::OnJointBreak(float) {
  GameManager* gm = GameManager::instance;
  if (!gm || gm->GameoverOnce) return;
  gm->GameoverOnce = true;
  if (engine::GameObject* panel = gm->gameplayPanel.get()) panel->SetActive(false);
  gm->gameover = true;
  Invoke("wait", kFailDelay);
}

void DetachableObject::wait() {
  GameManager* gm = GameManager::instance;
  if (gm && !gm->win && !gm->isMultiplayerMode) gm->MissionFail(GameManager::FailCause::BrokeApart);
}

}  // namespace game
