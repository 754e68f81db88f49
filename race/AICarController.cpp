/*
 * Two independent jobs share this component: an endless coroutine that stretches and squeezes the
 * first child, and a trigger handler that follows a chain of checkpoints, each naming its
 * successor.
 */
#include "race/AICarController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "vehicles/LapTriggerScript.h"

namespace game {

void AICarController::Start() {
  if (engine::Transform* first = transform().GetChild(0)) body = &first->gameObject();
  StartCoroutine(BodyAnim());
}

engine::Sequence AICarController::BodyAnim() {
  // Up three steps, down six, up three: back where it started every cycle.
  static constexpr int kSteps[] = {3, -6, 3};
  for (;;) {
    for (int run : kSteps) {
      const float step = run > 0 ? kBounceStep : -kBounceStep;
      // Twelve waits of 0.04 s make a cycle of about 0.48 s, within 0.015 of the starting height.
      for (int i = 0; i < (run > 0 ? run : -run); ++i) {
        if (!body) co_return;
        engine::Transform& shape = body->transform();
        engine::Vector3 scale = shape.localScale();
        scale.y += step;
        shape.SetLocalScale(scale);
        co_await wait;
      }
    }
  }
}

void AICarController::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() != LapCheckPoint || !nextLapTrigger) return;
  if (&other.gameObject() != nextLapTrigger.get()) return;
  checkPointCounter += 1;
  const auto* lap = other.gameObject().GetComponent<LapTriggerScript>();
  nextLapTrigger = lap ? lap->nextTrigger : engine::Handle<engine::GameObject>();
  // The counter starts at -1, so with four checkpoints the first lap needs five passes and later
  // ones four.
  if (checkPointCounter == totalCheckPoints) {
    checkPointCounter = 0;
    currentLap += 1;
  }
}

}  // namespace game
