/*
 * Reads the watched countdown each frame and leaves the other two objects alone while time remains
 * or no timer is found.
 */
#include "levelplay/timeovertex.h"

#include "engine/core/GameObject.h"
#include "levelplay/TimerCountDown.h"

namespace game {

void timeovertex::Update() {
  if (once || !text[0]) return;
  const TimerCountDown* timer = text[0]->GetComponent<TimerCountDown>();
  if (!timer || timer->totalTime > 0.0f) return;
  if (text[1]) text[1]->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  if (text[2]) text[2]->SetActive(false);
}

}  // namespace game
