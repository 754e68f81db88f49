#include "vehicles/ParticleRotator.h"

#include "engine/core/Transform.h"

namespace game {

// Per frame, not per second, as the effects were tuned.
void ParticleRotator::Update() {
  transform().Rotate(rot, engine::Space::Self);
}

}  // namespace game
