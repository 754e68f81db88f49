/*
 * Turns by a fixed angle per frame, so 60 frames a second make 120 degrees.
 */
#include "vehicles/carrotate.h"

#include "engine/core/Transform.h"

namespace game {

void carrotate::Update() {
  transform().Rotate(engine::Vector3::up(), 2.0f, engine::Space::Self);
}

}  // namespace game
