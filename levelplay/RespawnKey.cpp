/*
 * Turns a key press into a moved vehicle in two stages: Update tests the press against the run's
 * state and the cooldown and raises a flag through Request, then FixedUpdate lowers the flag and
 * has Respawn choose the pose.
 */
#include "levelplay/RespawnKey.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "levelplay/GameManager.h"
#include "levelplay/moneyadd.h"
#include "levelplay/reset.h"
#include "vehicles/PlayerActions.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

void RespawnKey::Update() {
  if (!ActionDown(PlayerAction::Respawn)) return;
  const GameManager* gm = GameManager::instance;
  // A finished or lost run, the countdown and the pause screen take no respawn.
  if (!gm || gm->win || gm->gameover || !gm->DrivingControlsShown()) return;
  if (!GetComponent<moneyadd>()) return;
  const float now = engine::Time::unscaledTime();
  // Testing count_ lets the first respawn through whatever the clock reads. With a cooldown of 2,
  // a press taken at 10 s blocks the next until 12 s.
  if (count_ > 0 && now < readyAt_) return;
  if (gm->vsi && !gm->vsi->Accept(DriveAction::Respawn)) return;
  readyAt_ = now + cooldown;
  Request();
}

void RespawnKey::FixedUpdate() {
  if (!pending_) return;
  // Lowered before the call, so a request is spent even when Respawn returns early.
  pending_ = false;
  Respawn();
}

void RespawnKey::Respawn() {
  const GameManager* gm = GameManager::instance;
  auto* respawner = GetComponent<moneyadd>();
  // Tested again because Request is public and can raise the flag without Update's checks.
  if (!gm || !respawner) return;
  const auto* points = GetComponent<reset>();
  const engine::Transform* pose = points && points->lastPassed ? &points->lastPassed->transform()
                                                               : respawner->FallRespawnPose();
  respawner->RespawnAt(pose);
  ++count_;
  const std::string where =
      points && points->lastPassed ? points->lastPassed->name() : std::string("the start");
  engine::Debug::Log("Respawn: back to " + where + ", " +
                     std::to_string(static_cast<int>(gm->TimeLeft())) + " s left");
}

}  // namespace game
