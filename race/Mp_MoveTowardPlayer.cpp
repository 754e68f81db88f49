/*
 * Closes a small share of the gap to the target each frame and latches a stop once inside the set
 * distance.
 */
#include "race/Mp_MoveTowardPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "levelplay/GameManager.h"

namespace game {

void Mp_MoveTowardPlayer::Start() {
  if (GameManager::instance) target = GameManager::instance->vehicleObj;
}

void Mp_MoveTowardPlayer::Update() {
  if (!target) return;
  const engine::Vector3 goal = target->transform().position();
  const engine::Vector3 here = transform().position();
  if (engine::Vector3::Distance(here, goal) < distance) isStop = true;
  if (isStop) return;
  // The share is about 5% per second, so a gap of 100 starts closing at 5 per second and slows as
  // it shrinks.
  const float t = engine::Mathf::Clamp(0.05f * engine::Time::deltaTime(), 0.0f, 1.0f);
  transform().SetPosition(engine::Vector3::Lerp(here, goal, t));
}

}  // namespace game
