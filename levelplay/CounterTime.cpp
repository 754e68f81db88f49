/*
 * Runs the start countdown as a coroutine, one second per step. At "GO" it sets the race flag and
 * activates the level clock, and 0.2 s later it hides the text and shows the driving panel.
 */
#include "levelplay/CounterTime.h"

#include "cameras/CamerFollow.h"
#include "common/GlobalConstant.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "levelplay/GameManager.h"

namespace game {

CounterTime::CounterTime() {
  // Invoke finds the method by this string, so it must match the one CountDown passes.
  BindMethod("DeactiveCounter", &CounterTime::DeactiveCounter);
}

void CounterTime::Start() {
  StartCoroutine(CountDown());
  if (countDown) countDown->SetColor(engine::Color::red());
}

engine::Sequence CounterTime::CountDown() {
  while (count > 0) {
    co_await engine::WaitForSeconds{1.0f};
    // Colours go by the count before the step: 3 shows 2 in yellow, 2 shows 1 in green.
    const int before = count--;
    if (countDown) {
      countDown->SetText(std::to_string(count));
      if (before == 3) countDown->SetColor(engine::Color::yellow());
      if (before == 2) countDown->SetColor(engine::Color::green());
    }
    if (camerFollow) {
      camerFollow->smoothFollowSettings.rotationDamping += 1.5f;
      camerFollow->smoothFollowSettings.heightDamping += 1.6f;
    }
  }
  if (countDown) {
    countDown->SetText("GO");
    countDown->SetColor(engine::Color::green());
  }
  GlobalConstant::m_RaceStart = true;
  if (levelClock) levelClock->SetActive(true);
  if (camerFollow) {
    // Fixed values replace whatever the per-step increases had added up to.
    camerFollow->smoothFollowSettings.rotationDamping = 5.0f;
    camerFollow->smoothFollowSettings.heightDamping = 7.0f;
  }
  Invoke("DeactiveCounter", 0.2f);
}

void CounterTime::DeactiveCounter() {
  if (countDown) countDown->SetEnabled(false);
  if (gamePlayPannel) gamePlayPannel->SetActive(true);
}

}  // namespace game
