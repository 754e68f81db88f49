/*
 * Scales the turn by frame time, so speed 10 gives 50 degrees per second.
 */
#include "vehicles/Wheel.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Wheel::Update() {
  transform().Rotate(engine::Vector3::forward(), speed * 5.0f * engine::Time::deltaTime(),
                     engine::Space::World);
}

}  // namespace game
