/*
 * Runs the level's clock. Start takes the limit from the controller, and Update subtracts frame
 * time and redraws both texts until nothing is left. The next Update then ends the run, with
 * timeOut keeping that step from repeating.
 */
#include "levelplay/TimerCountDown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "levelplay/GameManager.h"

namespace game {

namespace {

struct MinutesSeconds {
  int minutes;
  int seconds;
};

MinutesSeconds Split(float t) {
  int minutes = engine::Mathf::FloorToInt(t / 60.0f);
  // Rounding can reach a full minute: 119.7 s splits into 1 and 59.7, which rounds to 60, so the
  // carry below turns 1:60 into 2:00.
  int seconds = engine::Mathf::RoundToInt(std::fmod(t, 60.0f));
  if (seconds == 60) {
    seconds = 0;
    minutes += 1;
  }
  return {minutes, seconds};
}

}  // namespace

void TimerCountDown::Start() {
  if (GameManager* gm = GameManager::instance) totalTime = gm->totalTime;
}

void TimerCountDown::Update() {
  // The clock stops at the finish, so the complete screen shows the time the run took.
  if (GameManager::instance && GameManager::instance->win) return;
  if (totalTime > 0.0f) {
    totalTime -= engine::Time::deltaTime();
    UpdateLevelTimer(totalTime);
    return;
  }
  if (timeOut) return;
  timeOut = true;
  GameManager* gm = GameManager::instance;
  if (!gm) return;
  // Set in multiplayer too, where MissionFail is not called.
  gm->gameover = true;
  if (!gm->win && !gm->isMultiplayerMode) gm->MissionFail(GameManager::FailCause::TimeOut);
}

std::string TimerCountDown::Format(float totalSeconds) {
  // The last frame's step takes the time below zero; the clock then reads 00:00, not -1:00.
  const MinutesSeconds ms = Split(std::max(totalSeconds, 0.0f));
  char buffer[32];
  // Two digits are a minimum, not a limit: 6000 s reads 100:00.
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", ms.minutes, ms.seconds);
  return buffer;
}

void TimerCountDown::UpdateLevelTimer(float totalSeconds) {
  const float limit = GameManager::instance ? GameManager::instance->totalTime : 0.0f;
  // The cast drops the fraction: a limit of 90 with 47.4 left gives 42.
  endtime = static_cast<int>(limit - totalSeconds);
  if (timerText) timerText->SetText(Format(totalSeconds));
  if (finishtime) finishtime->SetText(std::to_string(endtime) + " Sec");
}

}  // namespace game
