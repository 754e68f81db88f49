/*
 * Scales the step by frame time, so speed does not depend on frame rate.
 */
#include "levelplay/move.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void move::Update() {
  transform().Translate(engine::Vector3::forward() * engine::Time::deltaTime());
}

}  // namespace game
